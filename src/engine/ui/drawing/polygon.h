#pragma once

#include "engine/graphics/color.h"
#include "engine/maths/maths.h"

#include <array>
#include <span>

namespace brinvale {

/// A small convex shape whose corners carry a texture position and a colour. Masks, fills and
/// shines all cut these, so that none of them costs a draw call or a shader.
class Polygon {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    Polygon(const Rect& area, const Rect& uv, Color color);

    /// Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vector2 point, Vector2 inward);
    /// Keeps what lies inside.
    void Cut(const Rect& bounds);

    bool IsEmpty() const { return count < 3; }
    float Area() const;
    std::span<Corner> Corners() { return {corners.data(), count}; }
    std::span<const Corner> Corners() const { return {corners.data(), count}; }

private:
    /// Each cut adds at most one corner: this is room for a mask, a fill and a shine.
    static constexpr std::size_t capacity = 12;

    std::array<Corner, capacity> corners;
    std::size_t count = 4;
};

}  // namespace brinvale
