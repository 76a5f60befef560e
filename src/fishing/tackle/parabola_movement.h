#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"
#include "foundations/data/game_event.h"

namespace brinvale {

/// Throws its object along a ballistic arc and lands it on the water.
class ParabolaMovement : public Component {
public:
    struct Config {
        float endingYposition = 0;
        /// The launch angle runs between two values as the target's z runs between two depths.
        float minDistanceReference = 0;
        float maxDistanceReference = 0;
        float minDistanceAngle = 45;
        float maxDistanceAngle = 45;
        float gravity = 9.8f;
        const GameEvent* onFloatLandedOnWater = nullptr;
    };
    explicit ParabolaMovement(Config config) : config(config) {}

    void ThrowTarget(Vector3 initPos, Vector3 target);
    /// Cuts a flight short.
    void LandAtOnce();

private:
    Routine Fly(Vector3 initPos, float firingAngle);
    void Land();

    Config config;
    Vector3 targetPos{0};
    RoutineHandle flight;
};

}  // namespace brinvale
