/*
 * Stages the fight: it shows the control, then the gauge, and puts both away afterwards. While the
 * gauge is up, `OnUpdate` compares the strain of the current zone with the warning's state and
 * flips the warning when they differ. A short cooldown follows every flip.
 */
#include "fishing/fight/reel_fish_in.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "fishing/fight/cursor.h"
#include "fishing/fight/gradient_bar.h"
#include "fishing/fight/gradient_bar_pointer.h"
#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

void ReelFishIn::ShowJoystick() {
    // A hide from the last fight may still be pending, and would switch the new control off within
    // a second.
    CancelAllCalls();
    config.joystick.Object().SetActive(true);
    config.joystick.StartFirstMovementCountdown();
}

void ReelFishIn::StartMinigame() {
    inTensionZone = false;
    config.gradientBarAnimator.Object().SetActive(true);
    config.gradientBarAnimator.Rebind();
    config.gradientBarAnimator.SetTrigger("show");
    config.gradientBar.DrawGradient(config.fishStars);
    config.gradientBarPointer.InitializeMinigame();
}

void ReelFishIn::GameCanceled() {
    config.gradientBarPointer.StopMinigame();
    config.gradientBarAnimator.SetTrigger("hide");
    config.joystick.Hide();
    // The objects stay active for a second, so that the hide animations have time to play.
    CallAfter(1, &ReelFishIn::DisableTensionBarAndJoystick);
}

void ReelFishIn::DisableTensionBarAndJoystick() {
    config.gradientBarAnimator.Object().SetActive(false);
    config.joystick.Object().SetActive(false);
}

void ReelFishIn::OnUpdate() {
    if (cooldown || !config.gradientBarAnimator.Object().IsActive()) return;
    // Compares states and not events, so a change during the cooldown is not lost: it is picked up
    // afterwards if it still holds.
    if (IsStrained(config.currentTBSection) == inTensionZone) return;

    inTensionZone = !inTensionZone;
    if (inTensionZone) {
        // The text is set before the signal, so listeners find the right message in place.
        SetLocalizedTextOnLineTension();
        onWarning.Invoke();
    }
    config.tensionBarIndicatorAnimator.SetTrigger(inTensionZone ? "activate" : "deactivate");
    StartRoutine(CoolDown());
}

void ReelFishIn::SetLocalizedTextOnLineTension() {
    using enum TensionBarPointerSide;
    const float position = config.normalizedGradientPointerPosition;
    const TensionBarPointerSide now = position < 0 ? Left : position > 0 ? Right : Center;
    // The centre keeps the old text but is remembered, so the next side sets its text anew.
    if (std::exchange(side, now) == now || now == Center) return;
    config.lineTensionIndicatorText.SetText(config.languageLoaded.GetTranslation(
        now == Left ? DictionaryKeys::tension_bar_tension_too_low
                    : DictionaryKeys::tension_bar_tension_too_high));
}

// Keeps the warning from flickering while the pointer hovers on a boundary.
Routine ReelFishIn::CoolDown() {
    cooldown = true;
    co_await Seconds(0.5f);
    cooldown = false;
}

}  // namespace brinvale
