#pragma once

#include <string>
#include <vector>

#include "bake/fish/recipe.h"

namespace brinvale::bake {

/// A place on the skin.
struct SkinPoint {
    /// As seen from the side, with the curve of the body unrolled.
    glm::vec2 position;
    /// On the body -1 (belly) to 1 (back); on a fin 0 (root) to 1 (tip).
    float level;
};

/// The bars, stripes, spots and patches that a recipe puts on one part of a fish.
class Markings {
public:
    Markings(const Recipe& recipe, const std::string& part);

    void Paint(Color& color, SkinPoint point) const;

    struct Marking {
        /// How far a point lies outside the nearest shape, in radii: -1 at its heart, 0 on its rim.
        float (*distance)(const Marking&, SkinPoint);
        Color color;
        Color halo;
        glm::vec2 x;
        glm::vec2 levels;
        glm::vec2 at;
        glm::vec2 size;
        float count;
        float share;
        float slant;
        float taper;
        float wobble;
        float soft;
        float fade;
        uint32_t seed;
    };

private:
    std::vector<Marking> markings;
};

}  // namespace brinvale::bake
