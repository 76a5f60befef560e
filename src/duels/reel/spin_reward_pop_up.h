#pragma once

#include <functional>

#include "duels/duels_needs.h"
#include "foundations/kit/buttons.h"

namespace brinvale {

class SpinRewardMachine;
class UIAnimations;

/// The reel's pop-up: its spin button, and its closing once the prize is given.
class SpinRewardMachinePopUp : public Component {
public:
    struct Config {
        DuelsNeeds data;
        SceneObject& popUp;
        UIAnimations& popUpAnimations;
        SpinRewardMachine& rewardMachine;
        ui::ButtonWidget SpinBtn;
    };
    explicit SpinRewardMachinePopUp(Config config) : config(std::move(config)) {}

    void PopUp();
    void SpinButtonClicked();
    /// The prize is known: the reel spins without its button.
    void SpinMachine();
    void FinishedSpining();
    void CloseWindow();

    bool IsOpen() const;

private:
    void UnhideStartBtnWithDelay();

    Config config;
    bool spinning = false;
    bool machineHasBeenUsed = false;
};

/// The premium reel's start button: asks for the prize and slides away.
class PremiumSpinStartButton : public Component {
public:
    struct Config {
        std::function<void()> premiumSpinSpin;
        SceneObject& button;
    };
    explicit PremiumSpinStartButton(Config config) : config(std::move(config)) {}

    void StartBtnClicked();

private:
    Config config;
};

}  // namespace brinvale
