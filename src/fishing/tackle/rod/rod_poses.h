#pragma once

#include "engine/core/component.h"

namespace brinvale {

/// Shifts the rod sideways.
class RodLateralMovement : public Component {
public:
    struct Config {
        SceneObject& lateralMovementGO;
        float minxPos = 0;
        float maxXPos = 0;
        /// A wider screen moves the rod further out.
        bool scaleWithAspectratio = false;
    };
    explicit RodLateralMovement(Config config) : config(config) {}

    /// From 0 to 1.
    void SetXPosition(float value);

private:
    void OnStart() override;

    Config config;
};

/// Turns the rod. Each angle runs between two ends, in degrees, as a value runs from 0 to 1.
class RodRotations : public Component {
public:
    struct Config {
        SceneObject& rotationsGO;
        float minXRot = 0;
        float maxXRot = 0;
        float minYRot = 0;
        float maxYRot = 0;
        float minZRot = 0;
        float maxZRot = 0;
    };
    explicit RodRotations(Config config) : config(config) {}

    void SetYZRotations(float value);
    void SetXRotation(float value);

    /// As last set, even when that was outside 0 to 1.
    float xRotationNormalizedValue = 0;

private:
    Config config;
};

}  // namespace brinvale
