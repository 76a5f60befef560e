/*
 * Paints one shape into a square picture with a transparent ground. It finds the eye from the
 * shape's bounds, fits a frame around what that eye sees, and draws the shape twice through Vista:
 * in its colours and in plain white. The white picture, once halved, gives the alpha.
 */
#include "bake/scenery/town_picture.h"

#include "bake/scenery/vista.h"

namespace brinvale::bake {

using glm::vec2;
using glm::vec3;

Image PaintPicture(const Shape& shape, const Sight& sight, int size) {
    vec3 low(1e9f), high(-1e9f);
    for (const Facet& facet : shape.facets) {
        for (vec3 corner : facet.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    const vec3 eye = sight.EyeFor((low + high) / 2.0f);
    // Bounds are measured again as slopes, x and y over depth, because perspective shifts the
    // outline. Every corner must lie in front of the eye, and the shape needs at least one facet.
    vec2 least(1e9f), most(-1e9f);
    for (const Facet& facet : shape.facets) {
        for (vec3 corner : facet.corners) {
            const vec3 offset = corner - eye;
            least = glm::min(least, vec2(offset) / offset.z);
            most = glm::max(most, vec2(offset) / offset.z);
        }
    }
    const vec2 middle = (least + most) / 2.0f;
    const float squash = sight.Squash();
    // Half the span would fit exactly; 0.54 leaves a margin of 4 per cent of the span on each
    // side.
    const float half = std::max(most.x - least.x, (most.y - least.y) * squash) * 0.54f;
    const vec2 corner(half, half / squash);
    const Vista::Frame frame{middle + vec2(-corner.x, corner.y),
                             middle + vec2(corner.x, -corner.y)};

    // Drawn twice as large, once in colour and once in white for the coverage.
    Vista colours(frame, glm::ivec2(2 * size)), cover(frame, glm::ivec2(2 * size));
    colours.Draw(shape, eye);
    Shape white = shape;
    for (Facet& facet : white.facets) facet.colours.fill(vec3(1));
    cover.Draw(white, eye);
    const Vista smooth = colours.Halved(), coverage = cover.Halved();

    Image picture(size, size);
    for (size_t pixel = 0; pixel < picture.pixels.size(); ++pixel) {
        const float alpha = coverage.Picture().pixels[pixel].r;
        const Color colour = smooth.Picture().pixels[pixel];
        // An edge pixel half covered holds half the colour, so dividing by an alpha of 0.5
        // restores it. This relies on undrawn pixels being black.
        picture.pixels[pixel] =
            alpha > 0.002f ? Color(vec3(colour) / alpha, alpha) : Color(0, 0, 0, 0);
    }
    return picture;
}

}  // namespace brinvale::bake
