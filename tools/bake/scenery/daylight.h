#pragma once

#include "bake/scenery/script.h"
#include "bake/scenery/shape.h"
#include "bake/scenery/sight.h"

namespace brinvale::bake {

/// The `sun` and `air` of a script. They are baked into the scenery's colours, and handed to the
/// game for what moves through it.
struct Daylight {
    explicit Daylight(const Script& script);

    /// Lights every facet and veils it in the fog between it and the eye that sees it.
    void BakeInto(Shape& shape, const Sight& sight) const;
    /// The share of a thing's colour that the fog replaces.
    float Veil(glm::vec3 at, glm::vec3 eye) const;

    glm::vec3 toSun;
    glm::vec3 sunColour;
    /// What the sky sheds on upward faces, and the ground on downward ones.
    glm::vec3 skyLight;
    glm::vec3 bounceLight;
    glm::vec3 fogColour;
    /// Where the fog hides about two thirds of a thing.
    float fogDistance;
    /// How much thicker the fog lies on the water, and up to what height.
    glm::vec2 mist;
};

}  // namespace brinvale::bake
