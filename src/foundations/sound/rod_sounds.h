#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

/// The sounds of a cast, from the throw to the fish's jump.
class RodSounds : public Component {
public:
    struct Config {
        /// Where the cast was aimed, from 0 to 1.
        Vector3Reference pointerPositionNormalized;
    };
    explicit RodSounds(Config config) : config(config) {}

    void OnRodThrow();
    void OnRodFloaterLandedOnWater();
    void OnFloaterGoesDown();
    void OnFishJumpsOutOfWater();

private:
    void OnUpdate() override;
    void OnDisable() override;
    void StopThrowLoop();

    Config config;
    bool throwLoopRuns = false;
    bool landedOnWater = false;
    float stopSoundsDelay = 0;
};

}  // namespace brinvale
