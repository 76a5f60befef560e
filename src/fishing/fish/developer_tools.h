#pragma once

#ifndef NDEBUG

#include <vector>

#include "engine/core/component.h"
#include "engine/input/handlers.h"
#include "engine/world/material.h"
#include "foundations/data/variable.h"

// Aids that a developer adds to a scene by hand.
namespace brinvale {

class MeshRenderer;
class Text;

/// Tries materials on a set of models. The left and right arrow keys step through them.
class MaterialChanger : public Component {
public:
    struct Config {
        std::vector<Handle<MeshRenderer>> objects;
        std::vector<Material> materials;
        Text& nameText;
    };
    explicit MaterialChanger(Config config) : config(std::move(config)) {}

    void PreviousMaterial() { Apply(current + config.materials.size() - 1); }
    void NextMaterial() { Apply(current + 1); }

private:
    void OnStart() override { Apply(0); }
    void OnUpdate() override;
    void Apply(size_t index);

    Config config;
    size_t current = 0;
};

/// Makes its interface element a slider for the weight of the caught fish.
class ChangeFishWeightTest : public Component, public DragHandler {
public:
    struct Config {
        FloatVariable& fishWeight;
        Text& weightText;
        float maxWeight = 1000;
    };
    explicit ChangeFishWeightTest(Config config) : config(config) {}

private:
    void OnCreate() override { SetWeight(0); }
    void OnDrag(const PointerEvent& event) override;
    void SetWeight(float weight);

    Config config;
};

}  // namespace brinvale

#endif
