/*
 * Turns textures and distance-field letters into premultiplied bitmaps, and derives recoloured,
 * halved and framed ones from them. Halved and Framed may ask for a row just outside the bitmap,
 * because RowOf answers with the nearest edge row. FlatArea grows a rectangle of one colour
 * outwards from the middle pixel.
 */
#include "platform/canvas/bitmap.h"

#include "engine/core/log.h"
#include "engine/ui/text/distance_field.h"
#include "engine/world/model/png_reader.h"

#include <cstring>

namespace brinvale {
namespace {

/// Outside the bitmap, the nearest row.
const Bitmap::Pixel* RowOf(const Bitmap& bitmap, int y) {
    return bitmap.pixels.data() + std::clamp(y, 0, bitmap.size.y - 1) * bitmap.size.x;
}

Bitmap Blank(glm::ivec2 size) {
    return {size, std::vector<Bitmap::Pixel>(size.x * size.y)};
}

}  // namespace

Bitmap Bitmap::Of(const Texture& texture) {
    Bitmap bitmap = Blank({texture.width, texture.height});
    const std::vector<std::uint8_t> straight = DecodePixels(texture);
    // The decoder must deliver exactly four bytes for each pixel; otherwise the copy below would
    // not fit, and the zeroed, transparent pixels are returned.
    if (straight.size() != bitmap.pixels.size() * sizeof(Pixel)) {
        LogWarning("A picture is damaged and stays blank");
        return bitmap;
    }
    std::memcpy(bitmap.pixels.data(), straight.data(), straight.size());
    for (Pixel& pixel : bitmap.pixels) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where
            // plain division would give 100.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
    return bitmap;
}

Bitmap Bitmap::Of(const DistanceField& letter) {
    Bitmap bitmap{letter.size};
    bitmap.pixels.reserve(letter.values.size());
    // All four channels carry the value, so the canvas shader turns them into the same coverage,
    // ready to be multiplied by a premultiplied colour.
    for (const auto value : letter.values) bitmap.pixels.push_back({value, value, value, value});
    return bitmap;
}

void Bitmap::Apply(Look look) {
    if (look == Look::Plain) return;
    for (Pixel& pixel : pixels) {
        auto& [red, green, blue, alpha] = pixel;
        const float grey = Greyed({red / 255.0f, green / 255.0f, blue / 255.0f}).r;
        // White premultiplied equals alpha in every channel, so a look other than Plain and Grey
        // leaves a white silhouette.
        red = green = blue = look == Look::Grey ? static_cast<std::uint8_t>(grey * 255) : alpha;
    }
}

Bitmap Bitmap::Halved() const {
    // A 5 by 3 bitmap becomes 3 by 2, its last column and row being averaged with themselves.
    Bitmap half = Blank((size + 1) / 2);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < size.y; y += 2) {
        const Pixel* upper = RowOf(*this, y);
        const Pixel* lower = RowOf(*this, y + 1);
        for (int left = 0; left < size.x; left += 2, ++out) {
            const int right = std::min(left + 1, size.x - 1);
            for (int c = 0; c < 4; ++c) {
                // Premultiplied values can be averaged directly, as a fully transparent pixel adds
                // no colour.
                const int sum = upper[left][c] + upper[right][c] + lower[left][c] + lower[right][c];
                (*out)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Bitmap Bitmap::Framed() const {
    Bitmap framed{size + 2};
    framed.pixels.reserve(framed.size.x * framed.size.y);
    for (int y = -1; y <= size.y; ++y) {
        const Pixel* row = RowOf(*this, y);
        framed.pixels.push_back(row[0]);
        framed.pixels.insert(framed.pixels.end(), row, row + size.x);
        framed.pixels.push_back(row[size.x - 1]);
    }
    return framed;
}

Rect Bitmap::FlatArea() const {
    const auto isFlat = [this, color = Middle()](glm::ivec2 from, glm::ivec2 to) {
        // A strip outside the bitmap is never flat, which stops the growth at the edges.
        if (any(lessThan(from, glm::ivec2(0))) || any(greaterThan(to, size))) return false;
        for (int y = from.y; y < to.y; ++y) {
            const Pixel* row = RowOf(*this, y);
            if (std::count(row + from.x, row + to.x, color) != to.x - from.x) return false;
        }
        return true;
    };
    glm::ivec2 min = size / 2;
    glm::ivec2 max = min + 1;
    // Each round tries to push every side out by one pixel, testing only the new strip, since the
    // inside is known to be flat. It ends when a round changes nothing; the zero start differs
    // from the first 1 by 1 area, so one round is certain.
    for (glm::ivec2 before{0}; before != max - min;) {
        before = max - min;
        min.x -= isFlat({min.x - 1, min.y}, {min.x, max.y});
        max.x += isFlat({max.x, min.y}, {max.x + 1, max.y});
        min.y -= isFlat({min.x, min.y - 1}, {max.x, min.y});
        max.y += isFlat({min.x, max.y}, {max.x, max.y + 1});
    }
    return {min, max};
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
}

}  // namespace brinvale
