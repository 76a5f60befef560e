#pragma once

namespace brinvale {

class Animator;
class RodBehaviour;
class SceneObject;
struct FishingData;
struct FishingSession;

struct RodParts {
    RodBehaviour& behaviour;
    Animator& animator;
    SceneObject& tip;
};

/// The rod in the player's hands, with its reel, and the line and float that it carries.
RodParts BuildRod(SceneObject& parent, FishingData& fishing, FishingSession& session);

}  // namespace brinvale
