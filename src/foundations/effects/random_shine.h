#pragma once

#include "engine/core/scene_object.h"
#include "foundations/effects/random_interval.h"
#include "foundations/popups/ui_animations.h"

namespace brinvale {

/// Now and then sends a shine across its object, which needs UIAnimations and a ShineEffect.
class RandomShine : public RandomInterval {
public:
    struct Config {
        float minRandomTime = 0;
        float maxRandomTime = 0;
    };
    explicit RandomShine(Config config)
        : RandomInterval(config.minRandomTime, config.maxRandomTime) {}

private:
    void OnInterval() override { Object().Get<UIAnimations>().Shine(); }
};

}  // namespace brinvale
