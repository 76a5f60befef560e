#pragma once

#include "engine/animation/animator.h"

namespace brinvale {

class CanvasGroup;

Property AlphaOf(CanvasGroup& group);

struct Appearance {
    const char* showTrigger = "show";
    const char* hideTrigger = "hide";
    float fromScale = 0.9f;
    /// Only while it is shown.
    bool takesTouches = false;
};

/// Lets an element pop in and fade out, through the states "hidden", "in" and "out".
Animator& AddAppearance(SceneObject& element, const Appearance& appearance);

}  // namespace brinvale
