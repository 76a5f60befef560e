#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/maths/random.h"

namespace brinvale {

/// One of the tank's small fish: every few seconds it swims to another of the tank's points and
/// rests there.
class FishTankSmallFishBehaviour : public Component {
public:
    /// Of the way to a point, a second.
    static constexpr float pace = 0.5f;

    struct Config {
        std::vector<SceneObject*> randomTargets;
        std::uint64_t seed = 1;
    };
    explicit FishTankSmallFishBehaviour(Config config)
        : config(std::move(config)), random(this->config.seed) {}

private:
    void OnEnable() override { PickTarget(); }
    void OnUpdate() override;
    void PickTarget();

    Config config;
    /// Its own, so that decoration never changes the game's luck.
    RandomSource random;
    Vector3 startingPosition{0};
    Vector3 targetPosition{0};
    float changePositionTimer = 0;
    float currentTime = 0;
};

}  // namespace brinvale
