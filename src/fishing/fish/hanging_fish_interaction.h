#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace brinvale {

class ParticleEffect;
struct Touch;

/// Turns the fish on the line. A drag spins it, and a tap makes it wriggle.
class HangingFishInteraction : public Component {
public:
    struct Config {
        /// In degrees a second.
        float rotationSpeed = 0;
        ParticleEffect& splash;
    };
    explicit HangingFishInteraction(Config config) : config(config) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Follow(const Touch& touch);
    void Release();
    Routine RandomStruggle();
    void Wriggle(std::string_view reportWithoutAnimator);

    Config config;
    bool touching = false;
    /// The turning speed that the player has added.
    float inputDelta = 0;
    /// Since it was enabled, in degrees; 0 is side-on.
    float turned = 0;
    /// That speed dies away from this value, since this time.
    bool lerpingRotation = false;
    float initDeltaValue = 0;
    float currentTime = 0;
    /// How many more times it sheds water.
    int splashCount = 0;
};

}  // namespace brinvale
