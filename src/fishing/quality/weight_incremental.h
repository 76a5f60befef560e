#pragma once

#include "engine/core/component.h"

namespace brinvale {

class Text;
struct SOSettings;

/// Counts a weight up in the player's unit. It is given kilograms.
class WeightIncremental : public Component {
public:
    struct Config {
        Text& weightText;
        const SOSettings& settings;
    };
    explicit WeightIncremental(Config config) : config(config) {}

    void StartIncrement(float weight, float time) { StartIncrementFrom(0, weight, time); }
    void StartIncrementFrom(float startWeight, float finalWeight, float time);
    /// Leaves the text as it is.
    void StopIncrement() { animating = false; }
    void SetNumberInText(float weight);

private:
    void OnUpdate() override;

    Config config;
    bool animating = false;
    float initialWeight = 0;
    float totalWeight = 0;
    float startTime = 0;
    float animationTime = 0;
};

}  // namespace brinvale
