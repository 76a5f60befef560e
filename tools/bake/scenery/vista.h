#pragma once

#include "bake/common/image.h"
#include "bake/scenery/shape.h"

namespace brinvale::bake {

/// A picture of what an eye sees when it looks along +z. A direction is given by its slopes
/// (x / z, y / z), so the horizon is at y = 0 and the mirror image of a direction is (x, -y).
class Vista {
public:
    /// The slopes at the picture's edges.
    struct Frame {
        glm::vec2 topLeft;
        glm::vec2 bottomRight;
    };
    Vista(Frame frame, glm::ivec2 size) : frame(frame), image(size.x, size.y, Color(0, 0, 0, 1)) {}

    /// Sets each pixel within `area` to `paint(slopes, colour so far)`.
    template <typename Paint>
    void PaintArea(Frame area, Paint paint) {
        const glm::ivec2 size(image.width, image.height);
        const glm::ivec2 from = glm::max(glm::ivec2(ToPixel(area.topLeft)), 0);
        const glm::ivec2 to = glm::min(glm::ivec2(ToPixel(area.bottomRight)) + 1, size);
        const glm::vec2 step = (frame.bottomRight - frame.topLeft) / glm::vec2(size);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const glm::vec2 slopes = frame.topLeft + (glm::vec2(x, y) + 0.5f) * step;
                image.At(x, y) = Color(paint(slopes, glm::vec3(image.At(x, y))), 1);
            }
        }
    }
    template <typename Paint>
    void PaintAll(Paint paint) {
        PaintArea(frame, paint);
    }

    /// Draws what lies above the water, nearest in front.
    void Draw(const Shape& shape, glm::vec3 eye);
    /// Blends the nearest pixels; the edges go on for ever.
    glm::vec3 Sample(glm::vec2 slopes) const;
    /// The same view with half as many pixels each way.
    Vista Halved() const;

    const Frame& Edges() const { return frame; }
    const Image& Picture() const { return image; }

private:
    glm::vec2 ToPixel(glm::vec2 slopes) const {
        return (slopes - frame.topLeft) / (frame.bottomRight - frame.topLeft) *
               glm::vec2(image.width, image.height);
    }

    Frame frame;
    Image image;
};

}  // namespace brinvale::bake
