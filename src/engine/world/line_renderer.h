#pragma once

#include "engine/world/drawable.h"

namespace brinvale {

/// A ribbon through points of the world that always faces the viewer. Its edges are smooth, and
/// where it is thinner than a pixel it grows faint rather than breaking up.
class LineRenderer : public QuadRenderer {
public:
    struct Config {
        /// In world units.
        float width = 0.02f;
        Color color;
    };
    explicit LineRenderer(Config config);

    void AddQuads(QuadBatch& batch) const override;

    std::vector<Vector3> positions;
    float width;
};

}  // namespace brinvale
