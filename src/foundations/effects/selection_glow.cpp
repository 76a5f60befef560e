/*
 * Drives registered colours through a cycle of timed legs. FirstGlow leads from the initial
 * colours to dark, then LightingUp and Darkening alternate until SetBlinking(false) starts
 * Returning, which ends in Idle. OnUpdate writes the colours before it changes state, so the last
 * write of a leg has a progress of at least 1.
 */
#include "foundations/effects/selection_glow.h"

#include "engine/maths/maths.h"

namespace brinvale {

void SelectionGlow::Glow(const Tracked& owner, Color& color) {
    elements.push_back({.owner = owner, .color = &color, .initial = color});
}

void SelectionGlow::SetBlinking(bool enableBlinking) {
    if (enableBlinking) return Enter(State::FirstGlow);
    // A second stop must not restart a return that is under way.
    if (state == State::Idle || state == State::Returning) return;
    for (Element& element : elements) {
        // The stop can come in the middle of a leg, so the way back starts from the colour now
        // showing.
        if (element.owner) element.atStop = *element.color;
    }
    Enter(State::Returning);
}

void SelectionGlow::OnStart() {
    for (Element& element : elements) {
        if (element.owner) element.initial = *element.color;
    }
}

void SelectionGlow::OnUpdate() {
    if (state == State::Idle) return;
    const float duration = tuning.lerpDuration * (state == State::Returning ? 0.5f : 1);
    // A duration of 0 counts as finished, which avoids dividing by it.
    const float progress = duration > 0 ? (Now() - currentTime) / duration : 1;
    for (const Element& element : elements) {
        if (element.owner) *element.color = ColorAt(element, progress);
    }

    if (progress < 1) return;
    if (state == State::Returning) return Enter(State::Idle);
    // FirstGlow ends dark just as Darkening does, so both lead to LightingUp.
    Enter(state == State::LightingUp ? State::Darkening : State::LightingUp);
}

void SelectionGlow::OnDisable() {
    for (const Element& element : elements) {
        if (element.owner) *element.color = element.initial;
    }
    if (state == State::LightingUp) state = State::Darkening;
}

void SelectionGlow::Enter(State next) {
    state = next;
    currentTime = Now();
}

Color SelectionGlow::ColorAt(const Element& element, float progress) const {
    // Alpha is set after the scaling, so the factors change only the brightness.
    const Color bright = (element.initial * tuning.brightFactor).WithAlpha(1);
    const Color dark = (element.initial * tuning.darkFactor).WithAlpha(1);
    switch (state) {
        case State::FirstGlow: return Lerp(element.initial, dark, progress);
        case State::LightingUp: return Lerp(dark, bright, progress);
        case State::Darkening: return Lerp(bright, dark, progress);
        default: return Lerp(element.atStop, element.initial, progress);
    }
}

}  // namespace brinvale
