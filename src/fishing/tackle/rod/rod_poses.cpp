/*
 * Maps values that run from 0 to 1 onto the rod's sideways place and its angles, by writing local
 * transforms. The two setters of RodRotations share one object, so each keeps the angles that the
 * other sets.
 */
#include "fishing/tackle/rod/rod_poses.h"

#include "engine/core/engine.h"

namespace brinvale {

void RodLateralMovement::OnStart() {
    if (!config.scaleWithAspectratio) return;
    constexpr float referenceAspectRatio = 1125.0f / 2436;
    const Vector2 screen = GetEngine().ScreenSize();
    // At 1125 by 2000 this is 2436 / 2000, about 1.22, which moves an end at 0.14 out to 0.17.
    const float widening = screen.x / screen.y / referenceAspectRatio;
    config.minxPos *= widening;
    config.maxXPos *= widening;
}

void RodLateralMovement::SetXPosition(float value) {
    config.lateralMovementGO.SetLocalPosition({Lerp(config.minxPos, config.maxXPos, value), 0, 0});
}

void RodRotations::SetYZRotations(float value) {
    config.rotationsGO.SetLocalEulerAngles({config.rotationsGO.LocalEulerAngles().x,
                                            Lerp(config.minYRot, config.maxYRot, value),
                                            Lerp(config.minZRot, config.maxZRot, value)});
}

void RodRotations::SetXRotation(float value) {
    Vector3 angles = config.rotationsGO.LocalEulerAngles();
    angles.x = Lerp(config.minXRot, config.maxXRot, value);
    config.rotationsGO.SetLocalEulerAngles(angles);
    xRotationNormalizedValue = value;
}

}  // namespace brinvale
