#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"

namespace brinvale {

enum class EndPointAction { Stop, PingPong, RestarPos, moveToPos, DeactivateGO };

/// Drifts along the object's right direction between two limits of its local x: a cloud, a boat.
class ElementSimpleMovement : public Component {
public:
    struct Config {
        float xSpeed = 0;
        float minXPos = 0;
        float maxXPos = 0;
        EndPointAction action = EndPointAction::Stop;
        /// Where `moveToPos` leads; it must lie between the limits.
        Vector3 nextPositon{0};
    };
    explicit ElementSimpleMovement(Config config) : config(config) {}

    static bool CanMoveOnAxis(float position, float min, float max) {
        return min < position && position < max;
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void ReachEnd();

    Config config;
    Vector3 initPos{0};
};

/// Sways around its parent's origin. An axis with no frequency is left alone.
class OscilateTransform : public Component {
public:
    struct Config {
        float amplitudeX = 0;
        /// In radians a second.
        float frequencyX = 0;
        float amplitudeY = 0;
        float frequencyY = 0;
    };
    explicit OscilateTransform(Config config) : config(config) {}

private:
    void OnUpdate() override;

    Config config;
};

}  // namespace brinvale
