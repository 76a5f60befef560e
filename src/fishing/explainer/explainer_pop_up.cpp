/*
 * One window serves two occasions, a first bite and an early escape, which differ in their title,
 * their button and the event raised on closing. Each opening shows the first caption, and the end
 * of the demonstration's first clip starts the fade to the second.
 */
#include "fishing/explainer/explainer_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"

namespace brinvale {

void ExplainerPopUp::OpenPopUp() {
    Open(DictionaryKeys::fish_bite_lbl, DictionaryKeys::explain_controls_try_it);
}

void ExplainerPopUp::OpenGotIt() {
    openGotIt = true;
    Open(DictionaryKeys::fish_escaped_dialog_title, DictionaryKeys::explain_controls_got_it);
}

void ExplainerPopUp::CloseWindow() {
    // The exchange also clears the flag, so that a later opening for a bite doesn't end as an
    // escape.
    RaiseIfSet(std::exchange(openGotIt, false) ? config.fishScapedEvent : config.onFishBite);
    config.uiAnimations.PopOut();
    config.buttonGo.SetActive(false);
}

void ExplainerPopUp::JoystickAreaTouched() {
    config.tryButtonanimator.SetTrigger("pop");
}

void ExplainerPopUp::OnUpdate() {
    if (!fadeStart) return;
    // With a fadeSpeed of 0.3, the captions stand half and half after 0.15 seconds.
    const float progress = (Now() - *fadeStart) / config.fadeSpeed;
    CrossFade(progress);
    if (progress >= 1) fadeStart.reset();
}

void ExplainerPopUp::Open(DictionaryKeys title, DictionaryKeys button) {
    // A fade left over from an earlier opening would otherwise go on and take away the first
    // caption.
    fadeStart.reset();
    CrossFade(0);
    config.title.SetText(config.language.GetTranslation(title));
    config.textButton.SetText(config.language.GetTranslation(button));
    config.buttonGo.SetActive(true);
    config.uiAnimations.Object().SetActive(true);
    config.uiAnimations.PopUp();
    config.explainerAnimator.SetTrigger("start");
}

void ExplainerPopUp::CrossFade(float progress) {
    config.part1.SetAlpha(1 - progress);
    config.part2.SetAlpha(progress);
}

}  // namespace brinvale
