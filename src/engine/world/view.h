#pragma once

#include <glm/glm.hpp>

namespace brinvale {

struct Bounds;

struct Ray {
    glm::vec3 origin{0};
    /// Of length 1.
    glm::vec3 direction{0, 0, 1};

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

/// One look at the world: where from, and how it is flattened onto a picture.
struct View {
    glm::vec3 position{0};
    /// The columns are the viewer's right, up and forward.
    glm::mat3 axes{1};
    bool orthographic = false;
    /// Half the height and width seen: in units when orthographic, else at a distance of 1.
    glm::vec2 halfSize{1};
    float nearClip = 0.3f;
    float farClip = 1000;

    /// Looks at a canvas, whose world units are the pixels of the screen.
    static View OfScreen(glm::vec2 screenSize);

    glm::mat4 ViewProjection() const;
    /// How far in front of the viewer a point lies.
    float DepthOf(glm::vec3 point) const { return glm::dot(point - position, axes[2]); }
    /// Half the width and height seen at a depth.
    glm::vec2 HalfSizeAt(float depth) const { return orthographic ? halfSize : halfSize * depth; }

    /// x and y run from 0 to 1 across the picture, from its bottom left; z is the depth.
    glm::vec3 Project(glm::vec3 point) const;
    glm::vec3 Unproject(glm::vec3 projected) const;
    /// False only when all of the box is out of sight.
    bool Sees(const Bounds& box) const;
};

}  // namespace brinvale
