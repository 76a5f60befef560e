/*
 * After each update, copies the places of its targets into a line renderer, so the line follows
 * them.
 */
#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/world/line_renderer.h"

namespace brinvale {

/// Draws a line straight through a row of objects.
class SimpleString : public Component {
public:
    struct Config {
        LineRenderer& lineRenderer;
        std::vector<const SceneObject*> targetPositions;
    };
    explicit SimpleString(Config config) : config(std::move(config)) {}

private:
    void OnAfterUpdate() override {
        std::vector<Vector3>& positions = config.lineRenderer.positions;
        // The transform below writes over existing elements and adds none, so the list must have
        // its full length first.
        positions.resize(config.targetPositions.size());
        std::ranges::transform(config.targetPositions, positions.begin(), &SceneObject::Position);
    }

    Config config;
};

}  // namespace brinvale
