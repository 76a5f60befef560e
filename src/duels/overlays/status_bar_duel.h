#pragma once

#include "duels/duels_needs.h"
#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

class Image;
class Text;

/// The top bar's forms: the balances with their plus signs in normal play; the balances on a dark
/// bar, without plus signs, and no settings while matchmaking; both players' flags, names and
/// avatars in a duel.
class StatusBarDuelConfig : public Component {
public:
    struct Config {
        DuelsNeeds data;
        SceneObject& currenciesContainer;
        /// The dark bar behind the balances while matchmaking.
        SceneObject& duelDarkWoodenBar;
        /// The plus signs of gold and bucks, which open the gold store and the shop in normal play
        /// only: while matchmaking they would open under the screen.
        SceneObject& singlePlayerGoldContainer;
        SceneObject& bucksPlus;
        /// The settings button, where the scene has one.
        SceneObject* settingsGear = nullptr;
        SceneObject& playersFlagAndUserNameContainer;
        Image& playerAvatar;
        Image& opponentAvatar;
        Image& playerFlag;
        Image& opponentsFlag;
        Text& playerUserName;
        Text& opponentUserName;
    };
    explicit StatusBarDuelConfig(Config config) : config(std::move(config)) {}

    void UpdateSetup(FishingGameStatus status);
    void UpdateSetupDependingOnFishingGameStatus();
    void SetNormalStatusBar() { UpdateSetup(FishingGameStatus::Normal); }

private:
    void OnStart() override { UpdateSetupDependingOnFishingGameStatus(); }
    void DisplayActiveDuelInfo();

    Config config;
};

}  // namespace brinvale
