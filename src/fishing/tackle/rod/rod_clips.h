#pragma once

namespace brinvale {

class Animator;
class RodStruggle;
class SceneObject;
struct FishingSession;

/// The rod's fixed moves, which swing `arm` and hide it while it is out of view. They raise the
/// session's `onFloatThrown` and `onFishJumpsOutOfWater`.
void AddRodMoves(Animator& animator, SceneObject& arm, RodStruggle& struggle,
                 FishingSession& session);

/// The handle's turns. The first state follows the parameter "speed".
void AddReelTurns(Animator& animator, SceneObject& handle);

}  // namespace brinvale
