#pragma once

namespace brinvale {

class SceneObject;
struct FishingSession;

/// The thrown float and its splashes. From the bite on it is dragged along by `hookedFish`.
/// Returns the point at which the line is tied to it.
SceneObject& BuildFloat(SceneObject& parent, FishingSession& session, const SceneObject& thrownFrom,
                        const SceneObject& hookedFish);

}  // namespace brinvale
