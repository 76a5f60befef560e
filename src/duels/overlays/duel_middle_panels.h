#pragma once

#include <array>
#include <string>

#include "duels/duels_needs.h"
#include "duels/live_fish.h"
#include "engine/core/component.h"

namespace brinvale {

class Image;
class Text;

/// One fish of one player's panel.
struct DuelFishRow {
    DuelFishSlot model;
    Image& background;
    Text& name;
    Text& stars;
};

/// Both players' panels: the duel's two fish, each with the stars that player has on it.
class ActiveDuelMainUIMiddleScreenManager : public Component {
public:
    /// Player fish 1, player fish 2, opponent fish 1, opponent fish 2.
    static constexpr int rowCount = 4;

    struct Config {
        DuelsNeeds data;
        std::array<DuelFishRow, rowCount> rows;
        SceneObject& fishesContainers;
        SceneObject& waitingForOpponentDarkBackground;
    };
    explicit ActiveDuelMainUIMiddleScreenManager(Config config) : config(std::move(config)) {}

    void ShowFishesContainers();
    void PlayerHasCaughtFish();
    void OpponentHasCaughtFish();
    void DuelHasFinishes();

    /// The fish's name, or else its bait's without "bait_".
    static std::string FishKey(const std::string& fish, const std::string& bait);

private:
    void OnStart() override;
    void Recolour(int fish);
    /// Side 0 is the player's, 1 the opponent's.
    void Caught(int side, const std::string& fishName, int stars1, int stars2);
    void ShowStars(int row, int stars);

    Config config;
    std::array<int, rowCount> scores{};
    std::string player_fish_name;
    std::string opponent_fish_name;
    bool shown = false;
};

/// Tells a player still fishing that the duel has ended meanwhile.
class DuelHasFinishedLabel : public Component {
public:
    struct Config {
        DuelsNeeds data;
        SceneObject& messageContainer;
    };
    explicit DuelHasFinishedLabel(Config config) : config(std::move(config)) {}

    void PlayerIsFishing() { isFishing = true; }
    void PlayerHasFinishedFishing();
    void DuelHasFinished();

private:
    void OnCreate() override;

    Config config;
    bool isFishing = false;
    bool waitUntilPlayerFinishFishing = false;
};

}  // namespace brinvale
