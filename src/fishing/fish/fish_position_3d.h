#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

/// Where the hooked fish is: it darts from side to side, and comes nearer as it tires.
class FishPosition3d : public Component {
public:
    struct Config {
        FloatReference fishHpNormalized;
        /// The throw-in point before the fight, and during it the point the fish is drawn to.
        Vector3Variable& fishPosition;
        Vector3Variable& fishPositionNormalized;
        BoolVariable& fishIsInCatchingPosition;
        IntReference fishStars;
        Vector3 catchingFishPosition{0};
        /// Where a fish that keeps its strength drifts to.
        Vector3 farPosition{0};
        /// The throw area's corners, as (x, z, 0).
        Vector3Reference minLeftLimit;
        Vector3Reference maxLeftLimit;
        Vector3Reference minRightLimit;
        Vector3Reference maxRightLimit;
    };
    explicit FishPosition3d(Config config) : config(config) {}

    /// Puts the fish at the throw-in point.
    void TakeBait();
    void StartBattle();
    void EndBattle() { battling = false; }

private:
    void OnUpdate() override;
    void Fight();
    void Dart();
    void Approach();
    void SetNewRandomValues();
    void MoveTo(Vector3 position);

    Config config;
    bool battling = false;
    Vector3 startingPos{0};
    float currentSpeed = 0;
    float currentDirectionDuration = 0;
    float direction = 1;
    /// Where and when it last swam freely: the start of its approach to the catching point.
    Vector3 initPos{0};
    float currentTime = 0;
};

}  // namespace brinvale
