#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/graphics/color.h"

namespace brinvale {

struct Material;

/// Lets an animation drive a material's colour. The material is invisible before and after.
class ScriptForAnimateMaterial : public Component {
public:
    explicit ScriptForAnimateMaterial(Material& material) : material(material) {}

    bool animateColor = true;
    Color colorValue = invisible;

private:
    static constexpr Color invisible = colors::white.WithAlpha(0);

    void OnEnable() override;
    void OnDisable() override { OnEnable(); }
    void OnUpdate() override;

    Material& material;
};

/// Scrolls a material's texture, like running water.
class MaterialTextureTiling : public Component {
public:
    struct Config {
        Material& material;
        float ySpeed = 0;
    };
    explicit MaterialTextureTiling(Config config) : config(config) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    Config config;
    glm::vec2 currentOffset{0};
};

}  // namespace brinvale
