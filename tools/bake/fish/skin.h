#pragma once

#include "bake/common/image.h"
#include "bake/fish/fin.h"

namespace brinvale::bake {

/// The area of the texture that one part of a fish is painted on.
struct Patch {
    /// The texture coordinate of a place in the patch, each from 0 to 1.
    glm::vec2 Uv(float u, float v) const { return corner + extent * glm::vec2(u, v); }

    glm::vec2 corner;
    glm::vec2 extent;
};

/// The painted texture of a fish. Both sides share it.
struct Skin {
    Image image;
    /// u runs from snout to tail, v round the near side from back to belly.
    Patch body;
    /// u runs across a fin's rays, v along them.
    std::vector<Patch> fins;
    Patch eye;
    Patch throat;
    /// Teeth, and the underside of a ray.
    Patch ivory;
    Patch barbel;
};

Skin PaintSkin(const Recipe& recipe, const Body& body, const std::vector<Fin>& fins);

}  // namespace brinvale::bake
