/*
 * Turns pointer events into clicks and a matching look. A press arms the button if it accepts
 * clicks, and the later click event counts only while it is still armed; disabling it or turning
 * interactable off disarms it. ShowState derives the look from the flags, and sets an animator
 * trigger only when the down state changes.
 */
#include "engine/ui/button.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace brinvale {
namespace {

constexpr Color pressedTint{0.82f, 0.82f, 0.82f};
constexpr Color dimmedTint{0.78f, 0.78f, 0.78f, 0.55f};

}  // namespace

void Button::SetInteractable(bool value) {
    if (std::exchange(config.interactable, value) == value) return;
    // Turning it back on during the same touch does not arm it again.
    armed = armed && value;
    ShowState();
    onInteractableChanged.Invoke(value);
}

void Button::SetTransition(Transition value) {
    config.transition = value;
    ShowState();
}

bool Button::AcceptsClicks() const {
    return IsActiveAndEnabled() && config.interactable && CanvasGroup::AllowsInteraction(Object());
}

void Button::OnDisable() {
    held = touched = armed = false;
    // An inactive object's animator starts afresh, and must not find a trigger waiting.
    if (!Object().IsActiveInHierarchy()) shownDown = false;
    ShowState();
}

void Button::OnPress(const PointerEvent&) {
    held = armed = AcceptsClicks();
    ShowState();
}

void Button::OnRelease(const PointerEvent&) {
    held = false;
    ShowState();
}

void Button::OnEnter(const PointerEvent&) {
    touched = true;
    ShowState();
}

void Button::OnExit(const PointerEvent&) {
    touched = false;
    ShowState();
}

void Button::OnClick(const PointerEvent&) {
    // Asks again, as a group may have stopped interaction since the press. Disarming first lets
    // one press give at most one click.
    if (std::exchange(armed, false) && AcceptsClicks()) onClick.Invoke();
}

void Button::ShowState() {
    // Sliding off shows it released while `held` stays, so sliding back shows it down again.
    const bool down = held && touched && config.interactable;
    if (auto* graphic = Object().Find<Graphic>()) {
        const Color tint = down ? pressedTint : config.interactable ? colors::white : dimmedTint;
        // White clears a tint left from before the transition changed.
        graphic->SetTint(config.transition == Transition::Tint ? tint : colors::white);
    }
    if (std::exchange(shownDown, down) == down || config.transition != Transition::Animation)
        return;
    if (auto* animator = Object().Find<Animator>())
        animator->SetTrigger(down ? "Pressed" : "Normal");
}

}  // namespace brinvale
