#pragma once

#include "engine/world/drawable.h"

namespace brinvale {

/// The glare of a bright light at its object's place: a glow there, and a row of faint discs from
/// it through the middle of the picture. It fades as the light leaves the view.
class LensFlare : public QuadRenderer {
public:
    explicit LensFlare(Color color = Color::Hex(0xFFF1D0));

    void AddQuads(QuadBatch& batch) const override;

    float brightness = 1;
};

}  // namespace brinvale
