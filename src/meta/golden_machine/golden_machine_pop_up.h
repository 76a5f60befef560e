/*
 * Declares the window component that takes the server's, the advert service's and the reel's
 * callbacks and turns them into one spin per opening.
 */
#pragma once

#include "engine/core/component.h"
#include "meta/meta_needs.h"

namespace brinvale {

class GoldenMachine;
class MetaOperations;
class RewardedAdsManager;
class UIAnimations;

/// The golden machine's window: asks whether an advert comes first, then spins the reel.
class GoldenMachinePopUp : public Component {
public:
    // Apart from data, these are references to objects built elsewhere, which must outlive the
    // component.
    struct Config {
        MetaNeeds data;
        MetaOperations& server;
        RewardedAdsManager& adverts;
        SceneObject& popUp;
        UIAnimations& popUpAnimations;
        SceneObject& goldenMachineContent;
        SceneObject& loadingIcon;
        GoldenMachine& goldenMachine;
        SceneObject& watchAndSpinBtn;
        SceneObject& justSpinBtn;
    };
    explicit GoldenMachinePopUp(Config config) : config(config) {}

    void PopUp();
    void PrepareGoldenMachineResponse();
    void SetGoldenMachineData();
    void RequestAdResponsePositive();
    void RequestAdResponseNegative();
    void ButtonClicked();
    void OnAdRewardGotten();
    void OnAdWasClosed();
    void SpinMachine();
    void CloseWindow();
    void FinishedSpining();

private:
    void HideButtons();

    Config config;
    bool mustPlayAd = false;
    bool adRewardGotten = false;
    // True from the start of the reel until FinishedSpining(); the window cannot be closed
    // meanwhile.
    bool spinning = false;
    // Unlike spinning, stays true after the reel stops, until the next PopUp().
    bool machineHasBeenUsed = false;
    bool adHasBeenLaunched = false;
    // True between RequestAd() and the first answer to it.
    bool waitingForAd = false;
};

}  // namespace brinvale
