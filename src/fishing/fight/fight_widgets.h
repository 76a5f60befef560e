#pragma once

#include "fishing/fight/tension_rules.h"
#include "foundations/kit/indicators.h"

// The looks of the fight without its behaviour, shared with the explainer's demonstration.

namespace brinvale {

class GradientBar;

struct GaugeWidget {
    static constexpr Vector2 size{1040, 84};

    GradientBar& bar;
    SceneObject& pointer;
    /// In the pointer's head; white, to be tinted.
    Image& lamp;
};
/// Centred in its parent.
GaugeWidget TensionGauge(SceneObject& parent, IntReference stars);

struct ReelWidget {
    static constexpr float handleSize = 270;

    SceneObject& track;
    SceneObject& handle;
    SceneObject& crank;
};
/// A reel on an upright track, centred in its parent.
ReelWidget ReelOnTrack(SceneObject& parent, float height);

/// A hand with its fingertip on the centre of its parent.
SceneObject& PointingHand(SceneObject& parent);

/// A bar with the fish at its left end.
ui::BarWidget HitPointBar(SceneObject& parent, const Placement& placement);

}  // namespace brinvale
