/*
 * Opens the reel's window, lets the reel be started by the button or by a known prize, and closes
 * the window after the spin. Two flags carry the state: machineHasBeenUsed holds from the start of
 * a spin until the next opening, spinning only until FinishedSpining.
 */
#include "duels/reel/spin_reward_pop_up.h"

#include "duels/reel/spin_reward_machine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"

namespace brinvale {

bool SpinRewardMachinePopUp::IsOpen() const {
    return config.popUp.IsActive();
}

void SpinRewardMachinePopUp::PopUp() {
    config.data.foundation.onPopUpOpened.Raise();
    spinning = machineHasBeenUsed = false;
    config.SpinBtn.object.SetActive(false);
    config.popUp.SetActive(true);
    config.popUpAnimations.PopUp();
    CallAfter(0.3f, &SpinRewardMachinePopUp::UnhideStartBtnWithDelay);
}

void SpinRewardMachinePopUp::UnhideStartBtnWithDelay() {
    // SpinMachine may have started the reel during the 0.3 seconds since the opening; the button
    // must then stay hidden.
    if (machineHasBeenUsed) return;
    config.SpinBtn.object.SetActive(true);
    config.SpinBtn.button.SetInteractable(true);
}

void SpinRewardMachinePopUp::SpinButtonClicked() {
    // One spin for each opening: a second click is ignored until PopUp clears the flag.
    if (machineHasBeenUsed) return;
    spinning = machineHasBeenUsed = true;
    config.SpinBtn.object.SetActive(false);
    config.rewardMachine.Animate();
}

void SpinRewardMachinePopUp::SpinMachine() {
    if (!IsOpen()) return;
    Log("//////////////////// MACHINE SHOULD START SPINNING ////////////////////");
    spinning = machineHasBeenUsed = true;
    CallAfter(0.3f, [this] { config.SpinBtn.object.SetActive(false); });
    config.rewardMachine.Animate();
}

void SpinRewardMachinePopUp::FinishedSpining() {
    spinning = false;
    CallAfter(2, &SpinRewardMachinePopUp::CloseWindow);
}

void SpinRewardMachinePopUp::CloseWindow() {
    // A running spin cannot be closed, and a window already shut raises no second onPopUpClosed.
    if (spinning || !IsOpen()) return;
    config.data.foundation.onPopUpClosed.Raise();
    config.popUpAnimations.PopOut(true);
}

void PremiumSpinStartButton::StartBtnClicked() {
    // The button is hidden after the request, so further clicks ask for nothing until it is shown
    // again.
    if (!config.button.IsActive()) return;
    config.premiumSpinSpin();
    config.button.SetActive(false);
}

}  // namespace brinvale
