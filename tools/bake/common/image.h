#pragma once

#include <string>
#include <vector>

#include "bake/common/color.h"

namespace brinvale::bake {

/// A picture with straight alpha. Row 0 is the top, as is texture coordinate v = 0.
struct Image {
    Image(int width, int height, Color fill = Color(0))
        : width(width), height(height), pixels(size_t(width) * height, fill) {}

    Color& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Color& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    int width;
    int height;
    std::vector<Color> pixels;
};

/// The bytes of an 8-bit PNG file: RGB when every pixel is opaque, else RGBA.
std::string EncodePng(const Image& image);

}  // namespace brinvale::bake
