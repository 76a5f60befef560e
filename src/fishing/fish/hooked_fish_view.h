#pragma once

namespace brinvale {

class SceneObject;
struct FishingData;
struct FishingSession;

/// The fish from the bite to the end of the fight: a shadow, a wake and splashes.
/// Returns the point on the water under which its mouth is.
SceneObject& BuildHookedFish(SceneObject& parent, FishingData& fishing, FishingSession& session);

}  // namespace brinvale
