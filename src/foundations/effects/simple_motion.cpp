/*
 * Moves objects through their local position: one drifts until it leaves its x limits and then
 * carries out its end action, the other follows a sine of the time.
 */
#include "foundations/effects/simple_motion.h"

#include "engine/core/scene_object.h"

namespace brinvale {

void ElementSimpleMovement::OnStart() {
    initPos = Object().LocalPosition();
}

void ElementSimpleMovement::OnUpdate() {
    // Stop works by setting the speed to 0, so this check also keeps ReachEnd from running again.
    if (config.xSpeed == 0) return;
    if (CanMoveOnAxis(Object().LocalPosition().x, config.minXPos, config.maxXPos)) {
        Object().Translate({config.xSpeed * DeltaTime(), 0, 0});
    } else {
        ReachEnd();
    }
}

void ElementSimpleMovement::ReachEnd() {
    switch (config.action) {
        case EndPointAction::Stop: config.xSpeed = 0; break;
        // The speed is unchanged, so the same drift begins again from the starting place.
        case EndPointAction::RestarPos: Object().SetLocalPosition(initPos); break;
        case EndPointAction::moveToPos: Object().SetLocalPosition(config.nextPositon); break;
        case EndPointAction::DeactivateGO: Object().SetActive(false); break;
        case EndPointAction::PingPong: {
            config.xSpeed = -config.xSpeed;
            // Back inside the limits, or it would turn round again in every frame.
            const float margin = (config.maxXPos - config.minXPos) * 1e-4f;
            Vector3 position = Object().LocalPosition();
            // With limits of -5 and 5 the margin is 0.001, so an object at 5.02 is put back to
            // 4.999. The limits themselves count as outside in CanMoveOnAxis.
            position.x = glm::clamp(position.x, config.minXPos + margin, config.maxXPos - margin);
            Object().SetLocalPosition(position);
            break;
        }
    }
}

void OscilateTransform::OnUpdate() {
    Vector3 position = Object().LocalPosition();
    // Computed from the time rather than summed up, so frame lengths add no error. An amplitude of
    // 3 keeps x between -3 and 3.
    if (config.frequencyX != 0)
        position.x = std::sin(Now() * config.frequencyX) * config.amplitudeX;
    if (config.frequencyY != 0)
        position.y = std::sin(Now() * config.frequencyY) * config.amplitudeY;
    Object().SetLocalPosition(position);
}

}  // namespace brinvale
