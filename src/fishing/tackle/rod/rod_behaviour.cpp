/*
 * Moves the rod through three states. Struggle starts the bend that follows a bite, StartBattle
 * hands the bend to the strain and the tilt to the joystick, and EndBattle or SetNormalState lets
 * the bend relax. In all of them OnAfterUpdate first trails the fish position and shifts and turns
 * the rod by it.
 */
#include "fishing/tackle/rod/rod_behaviour.h"

#include "fishing/tackle/rod/rod_poses.h"
#include "fishing/tackle/rod/rod_struggle.h"

namespace brinvale {
namespace {

/// Shares of the remaining way covered in a second.
constexpr float followRate = 2, relaxRate = 2, tiltRate = 3;
constexpr float biteBendDelay = 0.3f;
constexpr float biteBendSeconds = 1.0f / 3;
constexpr float catchCheckPeriod = 0.2f;

}  // namespace

void RodBehaviour::Struggle() {
    config.rodAnimator.SetTrigger("struggle");
    state = RodStates::Prepairing;
    biteTime = Now();
}

void RodBehaviour::EndBattle() {
    state = RodStates::Normal;
    Disapear();
}

void RodBehaviour::SetNormalState() {
    state = RodStates::Normal;
    config.rodAnimator.SetTrigger("out");
}

void RodBehaviour::Catch() {
    StartRoutine(WaitForFish());
}

Routine RodBehaviour::WaitForFish() {
    // The wait comes before the check, so the lift starts at least 0.2 seconds after Catch.
    do {
        co_await Seconds(catchCheckPeriod);
    } while (!config.fishIsInCatchingPosition.Value());
    ForceCatchAnim();
}

void RodBehaviour::OnAfterUpdate() {
    lerpValue = Lerp(lerpValue, config.fishPositionNormalized.Value(), followRate * DeltaTime());
    config.lateral.SetXPosition(1 - lerpValue.x);
    config.rotations.SetYZRotations(1 - lerpValue.x);

    // The fight tilts the rod by the joystick, so it must leave before the fish position sets the
    // x rotation.
    if (state == RodStates::Battling) return FollowFight();
    config.rotations.SetXRotation(lerpValue.x);
    if (state == RodStates::Prepairing) return BendAfterBite();
    config.struggle.SetDownStruggle(
        Lerp(config.struggle.normalizedVal, 0, relaxRate * DeltaTime()));
}

void RodBehaviour::BendAfterBite() {
    // Negative for the first 0.3 seconds; the full bend is reached about 0.63 seconds after
    // Struggle.
    const float bending = Now() - biteTime - biteBendDelay;
    if (bending < 0) return;
    config.struggle.SetDownStruggle(
        Lerp(0, config.prepairStruggleValue, bending / biteBendSeconds));
}

void RodBehaviour::FollowFight() {
    config.rotations.SetXRotation(Lerp(config.rotations.xRotationNormalizedValue,
                                       config.joystickNormalizedPosition.Value(),
                                       tiltRate * DeltaTime()));
    // A pointer at 0.5 and health of 0.4 give 0.5 * 0.6 = 0.3. Full health, or a pointer at 1 or
    // -1, gives no strain.
    const float strain =
        (1 - std::abs(config.tensionbarPointerValue.Value())) * (1 - config.fishHp_Normalized);
    config.struggle.SetDownStruggle(config.rodBlendingBehaviour.Evaluate(strain) +
                                    config.prepairStruggleValue);
}

}  // namespace brinvale
