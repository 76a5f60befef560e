#pragma once

#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

class RectTransform;

/// Shows the button bars of normal play or of a duel, and moves the boosters to suit.
class MainUI_Options_Displayer : public Component {
public:
    struct Setup {
        SceneObject& topButtons;
        SceneObject& bottomButtons;
        const RectTransform& boosterPlaceholder;
    };
    struct Config {
        Setup normal;
        Setup duel;
        RectTransform& boostersContainer;
        FishingGameStatusReference fishingGameStatusReference;
    };
    explicit MainUI_Options_Displayer(Config config) : config(config) {}

    void UpdateSetup() { SetMainUISetup(config.fishingGameStatusReference); }
    void SetMainUISetup(FishingGameStatus status);

private:
    void OnCreate() override { UpdateSetup(); }
    void Show(const Setup& setup, bool shown);

    Config config;
};

}  // namespace brinvale
