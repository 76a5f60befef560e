/*
 * Draws shapes in perspective into an image and resamples the result. Draw fills triangles pixel
 * by pixel with a depth test, while Halved builds a smaller Vista over the same frame by calling
 * Sample. The depths last for one call to Draw, so shapes that should hide each other must be
 * joined before drawing.
 */
#include "bake/scenery/vista.h"

#include <algorithm>

namespace brinvale::bake {

using glm::vec2;
using glm::vec3;

void Vista::Draw(const Shape& shape, vec3 eye) {
    constexpr float nearest = 0.5f;
    // Reciprocal distances, which vary linearly across the picture.
    std::vector<float> nearness(image.pixels.size(), 0);
    for (const Facet& facet : shape.facets) {
        if (glm::dot(facet.Normal(), facet.corners[0] - eye) >= 0) continue;
        // A facet with any corner too near or behind the eye is dropped whole, not clipped. This
        // also keeps the divisions by depth below valid.
        if (std::ranges::any_of(facet.corners, [&](vec3 at) { return at.z - eye.z < nearest; })) {
            continue;
        }
        vec3 xs(0), ys(0), nears(0), heights(0);
        for (int corner = 0; corner < 3; ++corner) {
            const vec3 offset = facet.corners[corner] - eye;
            const vec2 pixel = ToPixel(vec2(offset) / offset.z) - 0.5f;
            xs[corner] = pixel.x;
            ys[corner] = pixel.y;
            nears[corner] = 1 / offset.z;
            heights[corner] = facet.corners[corner].y;
        }
        const glm::mat3 colours(facet.colours[0], facet.colours[1], facet.colours[2]);
        const int left = std::max(0.0f, std::ceil(std::min({xs.x, xs.y, xs.z})));
        const int top = std::max(0.0f, std::ceil(std::min({ys.x, ys.y, ys.z})));
        const int right = std::min(image.width - 1.0f, std::max({xs.x, xs.y, xs.z}));
        const int bottom = std::min(image.height - 1.0f, std::max({ys.x, ys.y, ys.z}));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                // Each component is twice the area opposite one corner. Dividing by their sum
                // makes the weights independent of winding.
                const vec3 areas = glm::cross(xs - float(x), ys - float(y));
                const vec3 weights = areas / (areas.x + areas.y + areas.z) * nears;
                // Written as a negated test so that NaN from a triangle of no area is rejected
                // too.
                if (!(weights.x >= 0 && weights.y >= 0 && weights.z >= 0)) continue;
                // Halfway between corners at depths 2 and 4 this gives 0.375, a depth of 2.67.
                const float near = weights.x + weights.y + weights.z;
                float& nearestSoFar = nearness[size_t(y) * image.width + x];
                // On a tie the earlier facet stays. Points below y = 0 are left out, which hides
                // sunken foundations.
                if (near <= nearestSoFar || glm::dot(weights, heights) < 0) continue;
                nearestSoFar = near;
                image.At(x, y) = Color(colours * weights / near, 1);
            }
        }
    }
}

vec3 Vista::Sample(vec2 slopes) const {
    // Stopping just short of the last pixel keeps `x + 1` and `y + 1` inside the image.
    const vec2 last = vec2(image.width, image.height) - 1.001f;
    const vec2 pixel = glm::clamp(ToPixel(slopes) - 0.5f, vec2(0), last);
    const int x = pixel.x, y = pixel.y;
    return glm::mix(glm::mix(image.At(x, y), image.At(x + 1, y), pixel.x - x),
                    glm::mix(image.At(x, y + 1), image.At(x + 1, y + 1), pixel.x - x), pixel.y - y);
}

Vista Vista::Halved() const {
    Vista half(frame, {image.width / 2, image.height / 2});
    // With even sizes, each new pixel centre falls where four old pixels meet, so they are
    // averaged equally.
    half.PaintAll([&](vec2 slopes, vec3) { return Sample(slopes); });
    return half;
}

}  // namespace brinvale::bake
