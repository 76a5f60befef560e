#pragma once

#include "engine/maths/maths.h"

namespace brinvale {

class ParticleEffect;
class SceneObject;

/// The catch screen's decoration.
namespace result_effects {

/// Drops that the fish shakes over the whole screen.
ParticleEffect& WaterDrops(SceneObject& screen);

/// Bursts out of the middle of the parent whenever the returned object is activated.
SceneObject& Confetti(SceneObject& parent);
/// Glints within a reach of the parent's middle, for as long as they are active.
SceneObject& Sparkles(SceneObject& parent, Vector2 reach, float perSecond);

}  // namespace result_effects
}  // namespace brinvale
