/*
 * Works out a throw from its range, plays it frame by frame and ends it in Land, whether it runs
 * its course or is cut short. ThrowTarget must set targetPos before the flight starts, as Fly and
 * Land both read it.
 */
#include "fishing/tackle/parabola_movement.h"

#include "engine/core/scene_object.h"

namespace brinvale {

void ParabolaMovement::ThrowTarget(Vector3 initPos, Vector3 target) {
    targetPos = target;
    const float farness =
        InverseLerp(config.minDistanceReference, config.maxDistanceReference, targetPos.z);
    flight =
        StartRoutine(Fly(initPos, Lerp(config.minDistanceAngle, config.maxDistanceAngle, farness)));
}

void ParabolaMovement::LandAtOnce() {
    // With no flight under way, the landing event must not be raised again.
    if (!flight.IsRunning()) return;
    flight.Stop();
    Land();
}

// The place follows from the time flown, so the float meets its splash at any frame rate.
Routine ParabolaMovement::Fly(Vector3 initPos, float firingAngle) {
    const float angle = glm::radians(firingAngle);
    const float distance = glm::distance(initPos, targetPos);
    // The range formula solved for speed, which needs an angle between 0 and 90 degrees: a
    // distance of 9.8 at 45 degrees and gravity 9.8 gives 9.8.
    const float speed = std::sqrt(distance * config.gravity / std::sin(2 * angle));
    const float ahead = speed * std::cos(angle);
    const float upward = speed * std::sin(angle);

    Object().SetPosition(initPos);
    if (distance > 0) Object().LookAt(targetPos);
    for (float elapsed = 0; ahead * elapsed < distance; elapsed += DeltaTime()) {
        Object().SetPosition(initPos);
        Object().Translate(Vector3(0, upward - config.gravity * elapsed / 2, ahead) * elapsed);
        co_await NextFrame();
    }
    Land();
}

void ParabolaMovement::Land() {
    Object().SetPosition({targetPos.x, config.endingYposition, targetPos.z});
    Object().SetLocalEulerAngles(Vector3(0));
    RaiseIfSet(config.onFloatLandedOnWater);
}

}  // namespace brinvale
