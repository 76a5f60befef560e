#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"

namespace brinvale {

/// Swings its object on a string from a moving point, with its up axis along the string.
class Pendulum : public Component {
public:
    struct Config {
        const SceneObject& pivot;
        float length = 1;
    };
    explicit Pendulum(Config config) : config(config) {}

private:
    void OnEnable() override;
    void OnAfterUpdate() override;

    Config config;
    Vector3 velocity{0};
};

}  // namespace brinvale
