#pragma once

#include "engine/animation/animator.h"
#include "foundations/data/variable.h"

namespace brinvale {

class RodLateralMovement;
class RodRotations;
class RodStruggle;

enum class RodStates { Normal, Prepairing, Battling };

/// Plays the rod's moves and, on top of them, points it at the aim or the fish, tilts it with the
/// reel control and bends it by the strain.
class RodBehaviour : public Component {
public:
    struct Config {
        Animator& rodAnimator;
        RodLateralMovement& lateral;
        RodRotations& rotations;
        RodStruggle& struggle;
        FloatReference joystickNormalizedPosition;
        FloatReference tensionbarPointerValue;
        FloatReference fishHp_Normalized;
        Vector3Reference fishPositionNormalized;
        BoolReference fishIsInCatchingPosition;
        /// The bend that a bite brings and the fight keeps.
        float prepairStruggleValue = 0;
        /// What the fight adds to it, by the strain.
        Curve rodBlendingBehaviour;
    };
    explicit RodBehaviour(Config config) : config(std::move(config)) {}

    void Appear() { config.rodAnimator.SetTrigger("appear"); }
    void Cast() { config.rodAnimator.SetTrigger("cast"); }
    void Struggle();
    void StartBattle() { state = RodStates::Battling; }
    void EndBattle();
    void SetNormalState();
    void Disapear() { config.rodAnimator.SetTrigger("disappear"); }
    /// Lifts the fish out as soon as it is in place.
    void Catch();
    void ForceCatchAnim() { config.rodAnimator.SetTrigger("catch"); }

private:
    void OnStart() override { lerpValue = config.fishPositionNormalized; }
    void OnAfterUpdate() override;
    void BendAfterBite();
    void FollowFight();
    Routine WaitForFish();

    Config config;
    RodStates state = RodStates::Normal;
    /// Trails what the rod points at.
    Vector3 lerpValue{0};
    float biteTime = 0;
};

}  // namespace brinvale
