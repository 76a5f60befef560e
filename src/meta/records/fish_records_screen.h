#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundations/screens/screenable.h"
#include "meta/meta_needs.h"

namespace brinvale {

class Image;
class MetaOperations;
class ScreenAnimation;
class Text;

inline constexpr ScreenKey fishRankingsScreen{"FishRankings"};

/// One row of a world-record list.
struct FishWorldRecord_Item {
    SceneObject& object;
    Image& frame;
    Image& medal;
    Text& place;
    Image& avatar;
    Image& flag;
    Text& name;
    Text& stars;
    Text& weight;
};

/// The heaviest catches of one fish by all players.
class FishWorldRecordScreen : public Component, public IScreenable {
public:
    struct Config {
        MetaNeeds data;
        MetaOperations& server;
        ScreenAnimation& animation;
        Text& title;
        SceneObject& loadingIcon;
        SceneObject& content;
        std::function<FishWorldRecord_Item(SceneObject& content)> makeRow;
    };
    explicit FishWorldRecordScreen(Config config)
        : IScreenable(fishRankingsScreen), config(std::move(config)) {}

    void OpenScreen() override;
    void CloseScreen(bool triggerEvent) override;
    void LoadRankings();
    void SetAllData();

private:
    Routine WaitForOpening();

    Config config;
    std::vector<FishWorldRecord_Item> rows;
};

}  // namespace brinvale
