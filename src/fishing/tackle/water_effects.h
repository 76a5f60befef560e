#pragma once

#include <array>

namespace brinvale {

class ParticleEffect;
class SceneObject;

/// The effects that water makes. Each adds a child to an object that lies on the surface.
namespace water_effects {

/// One crown of water, with drops and rings on its children. `size` is about its width.
ParticleEffect& Splash(SceneObject& parent, float size, int drops);
/// Slow rings around something afloat, until stopped.
ParticleEffect& Rings(SceneObject& parent);
/// Rings left behind by something that swims, with foam on a child, for as long as it is active.
ParticleEffect& Wake(SceneObject& parent);
/// Water thrown up by a fish at the surface, as crowns and drops, until stopped.
std::array<ParticleEffect*, 2> Thrashing(SceneObject& parent);

/// Makes what lies on the water larger with distance, though less than it shrinks on the screen.
void KeepVisibleFarOut(SceneObject& object);

}  // namespace water_effects

void PlayWithChildren(ParticleEffect& effect);

}  // namespace brinvale
