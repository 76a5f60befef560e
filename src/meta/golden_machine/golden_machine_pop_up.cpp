/*
 * Leads the player from opening the window to one spin, with an advert first where the server's
 * data asks for it. PopUp() sends the prepare request and shows a loading icon; the answer, or the
 * advert service's answer after it, brings up one of the two buttons. A click then spins the reel
 * at once or after a rewarded advert, and the end of the spin closes the window. The flags tie
 * these separate callbacks together, so each callback checks them before it acts.
 */
#include "meta/golden_machine/golden_machine_pop_up.h"

#include "engine/core/scene_object.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "meta/golden_machine/golden_machine.h"
#include "model/meta/meta_data.h"
#include "server/operations/meta.h"
#include "services/adverts/rewarded_ads_manager.h"
#include "services/analytics_manager.h"

namespace brinvale {

void GoldenMachinePopUp::PopUp() {
    if (config.data.meta.goldenMachineStatus.timer > 0 || config.popUp.IsActive()) return;
    adRewardGotten = spinning = machineHasBeenUsed = mustPlayAd = false;
    // An advert answer still due from an earlier opening is ignored from now on.
    waitingForAd = false;
    config.loadingIcon.SetActive(true);
    config.goldenMachineContent.SetActive(false);
    // Until the machine's answer says which: a spin now would turn a reel that is not shown.
    HideButtons();
    config.server.GoldenMachinePrepare();
    config.data.foundation.onPopUpOpened.Raise();
    config.popUp.SetActive(true);
    config.popUpAnimations.SetTouchBGDelegate([this] { CloseWindow(); });
    config.popUpAnimations.PopUp();
}

void GoldenMachinePopUp::PrepareGoldenMachineResponse() {
    // The window may have been closed while the request was under way.
    if (!config.popUp.IsActive()) return;
    adHasBeenLaunched = false;
    if (!config.data.meta.goldenMachineStatus.skip_ad) {
        if (!config.adverts.IsAdAvialable()) {
            // The loading icon stays up until one of the two RequestAdResponse methods is called.
            waitingForAd = true;
            return config.adverts.RequestAd();
        }
        mustPlayAd = true;
    }
    SetGoldenMachineData();
}

void GoldenMachinePopUp::RequestAdResponsePositive() {
    // Reads and clears the flag in one step, so a second answer, or one nobody waits for, does
    // nothing.
    if (!std::exchange(waitingForAd, false)) return;
    mustPlayAd = true;
    SetGoldenMachineData();
}

void GoldenMachinePopUp::RequestAdResponseNegative() {
    if (!std::exchange(waitingForAd, false)) return;
    // With no advert to show, the player gets the spin without one.
    mustPlayAd = false;
    SetGoldenMachineData();
}

void GoldenMachinePopUp::SetGoldenMachineData() {
    // A late answer must not bring the buttons back after the spin.
    if (machineHasBeenUsed) return;
    config.loadingIcon.SetActive(false);
    config.goldenMachineContent.SetActive(true);
    config.watchAndSpinBtn.SetActive(mustPlayAd);
    config.justSpinBtn.SetActive(!mustPlayAd);
}

void GoldenMachinePopUp::ButtonClicked() {
    if (spinning || machineHasBeenUsed) return;
    if (mustPlayAd) {
        // Set before ShowAd(), since the reward and close handlers ignore events while it is
        // false.
        adHasBeenLaunched = true;
        config.adverts.ShowAd();
        return;
    }
    spinning = machineHasBeenUsed = true;
    config.goldenMachine.Animate();
    HideButtons();
}

void GoldenMachinePopUp::HideButtons() {
    config.watchAndSpinBtn.SetActive(false);
    config.justSpinBtn.SetActive(false);
}

void GoldenMachinePopUp::OnAdRewardGotten() {
    if (adHasBeenLaunched) adRewardGotten = true;
}

void GoldenMachinePopUp::OnAdWasClosed() {
    // Every close ends the advert, rewarded or not, so that a later one is heard again.
    if (!std::exchange(adHasBeenLaunched, false)) return;
    // Relies on the reward event having come before the close. A close without a reward shuts the
    // window without a spin.
    if (std::exchange(adRewardGotten, false)) return SpinMachine();
    CloseWindow();
}

void GoldenMachinePopUp::SpinMachine() {
    spinning = machineHasBeenUsed = true;
    AnalyticsManager::AdViewed();
    config.goldenMachine.Animate();
    adHasBeenLaunched = false;
    HideButtons();
}

void GoldenMachinePopUp::FinishedSpining() {
    // Must be cleared first, as CloseWindow() refuses to act during a spin. machineHasBeenUsed
    // stays set, which bars a second spin in this opening.
    spinning = false;
    CallAfter(2, &GoldenMachinePopUp::CloseWindow);
}

void GoldenMachinePopUp::CloseWindow() {
    if (spinning || !config.popUp.IsActive()) return;
    config.data.foundation.onPopUpClosed.Raise();
    config.popUpAnimations.PopOut(true);
}

}  // namespace brinvale
