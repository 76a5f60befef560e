#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/device/typeface.h"

namespace brinvale {

/// A letter as distances to its edge, from which it can be drawn sharply at any size and
/// thickness. 0.5 is the edge; 0 and 1 lie `reach` outside and inside it.
struct DistanceField {
    static constexpr int pixelsPerEm = Typeface::pixelsPerEm / 2;
    static constexpr int margin = 11;
    static constexpr float reach = static_cast<float>(margin) / pixelsPerEm;

    glm::ivec2 size{};
    glm::vec2 topLeft{};               ///< In ems from the pen, y up.
    std::vector<std::uint8_t> values;  ///< Top row first; empty for a blank.
};

DistanceField MakeDistanceField(const GlyphCoverage& glyph);

}  // namespace brinvale
