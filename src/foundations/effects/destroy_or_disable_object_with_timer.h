#pragma once

#include "engine/core/scene_object.h"

namespace brinvale {

/// Takes its object away a while after each time it is enabled.
class DestroyOrDisableObjectWithTimer : public Component {
public:
    struct Config {
        float destroyInSeconds = 0;
        /// When clear, the object is only deactivated.
        bool destroy = false;
    };
    explicit DestroyOrDisableObjectWithTimer(Config config) : config(config) {}

private:
    void OnEnable() override { timer = config.destroyInSeconds; }

    void OnUpdate() override {
        timer -= DeltaTime();
        if (timer > 0) return;
        if (config.destroy) {
            Object().Destroy();
        } else {
            Object().SetActive(false);
        }
    }

    Config config;
    float timer = 0;
};

}  // namespace brinvale
