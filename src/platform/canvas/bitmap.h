#pragma once

#include "engine/ui/drawing/draw_list.h"

#include <vector>

namespace brinvale {

/// RGBA pixels with premultiplied alpha, top row first, on their way into the atlas.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    /// A damaged picture comes out blank.
    static Bitmap Of(const Texture& texture);
    static Bitmap Of(const DistanceField& letter);

    void Apply(Look look);
    /// An odd side is rounded up.
    Bitmap Halved() const;
    /// With its edge pixels repeated once all round, so that filtering never reads a neighbour.
    Bitmap Framed() const;
    bool IsOpaque() const;
    Pixel Middle() const { return pixels[size.y / 2 * size.x + size.x / 2]; }
    /// The area around the middle pixel that has its very colour.
    Rect FlatArea() const;

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

}  // namespace brinvale
