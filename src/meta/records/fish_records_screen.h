#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundations/screens/screenable.h"
#include "meta/meta_needs.h"
#include "meta/records/ranking_row.h"

namespace brinvale {

class MetaOperations;
class ScreenAnimation;
class ScrollView;
class Text;

inline constexpr ScreenKey rankingsScreen{"Rankings"};
inline constexpr ScreenKey fishRankingsScreen{"FishRankings"};

/// What the full-screen lists of anglers share: opening, a list that fills once the window is
/// open, rows that are reused, and the player's row brought into view.
class RankingListScreen : public Component, public IScreenable {
public:
    struct Config {
        MetaNeeds data;
        MetaOperations& server;
        ScreenAnimation& animation;
        Text& title;
        SceneObject& loadingIcon;
        SceneObject& content;
        ScrollView& scroll;
    };

    void OpenScreen() override;
    void CloseScreen(bool triggerEvent) override;
    /// The reply has come.
    void LoadRankings();

protected:
    RankingListScreen(ScreenKey key, Config config, RowEnd end)
        : IScreenable(key), config(std::move(config)), end(end) {}

    virtual void Request() = 0;
    /// Told at the end of every closing.
    virtual void Closed() {}
    virtual void SetAllData() = 0;
    /// Row k of this fill, made when the list has none yet, shown.
    const RankingRow& Row(std::size_t k);
    void ScrollToRow(std::size_t k, std::size_t count);
    void FinishFill();
    void HideRows();

    Config config;

private:
    Routine WaitForOpening();

    RowEnd end;
    std::vector<RankingRow> rows;
    RoutineHandle waiting;
};

/// The players with the most stars.
class RankingScreen : public RankingListScreen {
public:
    explicit RankingScreen(Config config)
        : RankingListScreen(rankingsScreen, std::move(config), RowEnd::none) {}

private:
    void OnStart() override { Request(); }
    void Request() override;
    void SetAllData() override;
};

/// The heaviest catches of one fish by all players.
class FishWorldRecordScreen : public RankingListScreen {
public:
    explicit FishWorldRecordScreen(Config config)
        : RankingListScreen(fishRankingsScreen, std::move(config), RowEnd::weight) {}

private:
    void Request() override;
    void SetAllData() override;
};

}  // namespace brinvale
