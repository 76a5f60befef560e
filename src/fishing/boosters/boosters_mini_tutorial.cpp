/*
 * Leads the player through four presses: the three boosters in the order of BoosterKind, then the
 * start button. StartTutorial locks all four buttons, and Enter unlocks the one for each step as
 * it comes. The manager's click signal moves the steps on, and Skip ends the run from any of them,
 * including the last. While currentStep is NotActive, clicks, Skip and the arrow's update do
 * nothing.
 */
#include "fishing/boosters/boosters_mini_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {
namespace {

using Step = BoostersTutorialStep;

constexpr float fadeSeconds = 0.25f;
constexpr float popUpOpenDelay = 0.7f;

constexpr DictionaryKeys stepTexts[] = {
    DictionaryKeys::boosters_tutorial_start_give_you_some_boosters_tak,
    DictionaryKeys::boosters_tutoria_second_you_activated_weight,
    DictionaryKeys::boosters_tutorial_third_the_garanteed_bite_makes_s,
    DictionaryKeys::boosters_tutorial_good_work_now_experience_the_ben,
};

}  // namespace

void BoostersMiniTutorial::OnCreate() {
    if (Prefs().GetInt(boostersTutorialShownKey) == 1) Object().SetActive(false);
}

void BoostersMiniTutorial::StartTutorial() {
    // Stored at the start rather than at the end, so a run that is cut short does not come back.
    Prefs().SetInt(boostersTutorialShownKey, 1);
    config.boostersManager.TurnOnBoosterButtons();
    config.contentCanvasGroup.Object().SetActive(true);
    // This must come before Enter, or the first step's button would be locked again.
    ToggleBtnInteraction(false);
    Enter(Step::weight);
    StartRoutine(Fade(true));
    popUpOpenCall = CallAfter(popUpOpenDelay, [this] { config.popUpOpen.Raise(); });
}

void BoostersMiniTutorial::OnBoosterWasClicked(BoosterKind kind) {
    // The first three steps are in the order of the boosters.
    const int index = static_cast<int>(kind);
    // At step weight, 0, a click on Weight enters bite, 1; at speed, 2, a click on Speed enters
    // proceed, 3. A click on another booster leaves the step as it is.
    if (currentStep == static_cast<Step>(index)) Enter(static_cast<Step>(index + 1));
}

void BoostersMiniTutorial::OnProceedBtnWasClicked() {
    if (currentStep == Step::proceed) Skip();
}

void BoostersMiniTutorial::Skip() {
    // The step is cleared as it is read, so a second call returns here and the closing events are
    // raised once per run.
    if (std::exchange(currentStep, Step::NotActive) == Step::NotActive) return;
    // Within the first 0.7 seconds the opening event is still pending, and would otherwise be
    // raised after the closing one.
    CancelCall(popUpOpenCall);
    config.popUpClosed.Raise();
    config.boostersMinitutorialWasClosed.Raise();
    ButtonOf(Step::proceed).Object().SetActive(false);
    ToggleBtnInteraction(true);
    // A fade in that is still running would go on setting the alpha against the fade out.
    StopAllRoutines();
    StartRoutine(Fade(false));
}

void BoostersMiniTutorial::ToggleBtnInteraction(bool interactable) {
    for (Button* button : config.buttons) button->SetInteractable(interactable);
}

Button& BoostersMiniTutorial::ButtonOf(Step step) const {
    return *config.buttons.at(static_cast<int>(step));
}

void BoostersMiniTutorial::Enter(Step step) {
    currentStep = step;
    config.dialog.SetText(
        config.language.Format(stepTexts[static_cast<int>(step)], config.username.Value()));
    ButtonOf(Step::proceed).Object().SetActive(step == Step::proceed);
    ButtonOf(step).SetInteractable(true);
    // Down at a booster; at the main button from its left, since the boosters lie above it.
    config.arrowTrans.SetLocalEulerAngles({0, 0, step == Step::proceed ? -90.0f : 180.0f});
    config.arrowAninm.SetTrigger("vertical");
}

// Every frame, since the boosters may still be sliding in.
void BoostersMiniTutorial::OnAfterUpdate() {
    if (currentStep == Step::NotActive) return;
    RectTransform& arrow = config.arrowTrans.Frame();
    const Vector2 widths = currentStep == Step::proceed ? Vector2(-2.3f, 0) : Vector2(0, 1.15f);
    config.arrowTrans.SetPosition(ButtonOf(currentStep).Object().Position());
    // The shift is measured in arrow widths: an arrow 150 wide stands 172.5 above a booster, or
    // 345 to the left of the start button. The position is set anew just before, so the shifts do
    // not add up.
    arrow.SetAnchoredPosition(arrow.AnchoredPosition() + widths * arrow.Size().x);
}

Routine BoostersMiniTutorial::Fade(bool shown) {
    CanvasGroup& content = config.contentCanvasGroup;
    content.SetBlocksTouches(shown);
    for (float t = 0; t < 1; t += DeltaTime() / fadeSeconds) {
        content.SetAlpha(shown ? t : 1 - t);
        co_await NextFrame();
    }
    // The loop's last alpha falls short of the end value, so that is set outright.
    content.SetAlpha(shown ? 1 : 0);
    if (!shown) Object().SetActive(false);
}

}  // namespace brinvale
