/*
 * Moves a decorative fish between points: PickTarget sets the start, the goal and a fresh timer,
 * and OnUpdate interpolates until that timer runs out.
 */
#include "town/tank/small_fish.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace brinvale {

void FishTankSmallFishBehaviour::PickTarget() {
    currentTime = Now();
    changePositionTimer = random.Range(5.0f, 12.0f);
    startingPosition = Object().LocalPosition();
    if (config.randomTargets.empty()) return;
    const int index = random.Range(0, static_cast<int>(config.randomTargets.size()));
    targetPosition = config.randomTargets[index]->LocalPosition();
    // Its head, along its own x, toward the point.
    const Vector3 way = targetPosition - startingPosition;
    // A pick can land where the fish already is; turning is skipped then, since atan2 of two zeros
    // would snap its heading to 0.
    if (std::abs(way.x) + std::abs(way.z) > 0.01f)
        Object().SetLocalEulerAngles({0, std::atan2(-way.z, way.x) * 180 / pi, 0});
}

void FishTankSmallFishBehaviour::OnUpdate() {
    changePositionTimer -= DeltaTime();
    if (changePositionTimer <= 0) return PickTarget();
    // At pace 0.5, one second gives t = 0.5, halfway; from two seconds on it stays at 1 and the
    // fish rests.
    const float t = std::min((Now() - currentTime) * pace, 1.0f);
    Object().SetLocalPosition(Lerp(startingPosition, targetPosition, t));
}

}  // namespace brinvale
