#pragma once

#include "duels/duels_needs.h"
#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

class Image;
class Text;

/// The top bar's forms: the balances in normal play and matchmaking; both players' flags, names
/// and avatars in a duel.
class StatusBarDuelConfig : public Component {
public:
    struct Config {
        DuelsNeeds data;
        SceneObject& currenciesContainer;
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
