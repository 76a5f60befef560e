#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class SpriteRenderer;

/// Swims its object after a point that may jump and turn on the spot, heading the way it goes.
class Swimmer : public Component {
public:
    explicit Swimmer(const SceneObject& target) : target(target) {}

private:
    void OnEnable() override;
    void OnUpdate() override;

    const SceneObject& target;
    /// In degrees.
    float heading = 0;
};

/// Darkens the fish's shadow as the fish tires and rises.
class FishShadow : public Component {
public:
    struct Config {
        FloatReference fishHp_normaliced;
        SpriteRenderer& spriteRenderer;
        float maxAlphaValue = 1;
    };
    explicit FishShadow(Config config) : config(config) {}

private:
    void OnUpdate() override;

    Config config;
};

}  // namespace brinvale
