#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "bake/common/color.h"
#include "bake/scenery/chance.h"

namespace brinvale::bake {

/// A flat triangle with a colour at each corner.
struct Facet {
    std::array<glm::vec3, 3> corners;
    std::array<glm::vec3, 3> colours;
    /// Lamps and lit windows keep their colour whatever the sun does.
    bool glows = false;

    glm::vec3 Normal() const;
    glm::vec3 Centre() const { return (corners[0] + corners[1] + corners[2]) / 3.0f; }
};

/// A cross-section of a lathed shape. Its colour is that of the band up to the next one.
struct Hoop {
    float radius;
    float height;
    glm::vec3 colour;
};

/// A cross-section of a tube, coloured like a `Hoop`.
struct Joint {
    glm::vec3 centre;
    float radius;
    glm::vec3 colour;
};

/// Moves, turns about the vertical by degrees, and scales.
glm::mat4 Placed(glm::vec3 at, float turn = 0, glm::vec3 scale = glm::vec3(1));
glm::mat4 Tilted(glm::vec3 axis, float degrees);

/// A faceted object, put together from simple solids. Corners run clockwise seen from outside.
struct Shape {
    std::vector<Facet> facets;

    Shape& Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colour);
    Shape& Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 colour);
    /// A triangle seen from both sides.
    Shape& Leaf(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colour);
    /// An upright rectangle that faces -z.
    Shape& Panel(glm::vec3 foot, glm::vec2 size, glm::vec3 colour);
    Shape& Box(glm::vec3 foot, glm::vec3 size, glm::vec3 colour);
    /// Spins an outline, given from the bottom up, about the vertical through `foot`.
    Shape& Lathe(glm::vec3 foot, int sides, const std::vector<Hoop>& hoops);
    Shape& Tube(int sides, const std::vector<Joint>& joints);
    Shape& Pole(glm::vec3 from, glm::vec3 to, float radius, glm::vec3 colour, int sides = 4);
    /// A dented ball of 20 facets, or of 80 when `fine`.
    Shape& Lump(glm::vec3 centre, glm::vec3 radii, glm::vec3 colour, Chance& chance,
                bool fine = false);
    /// Joins loops of equal length, each to the next, in the colour of the former.
    Shape& Skin(const std::vector<std::vector<glm::vec3>>& loops,
                const std::vector<glm::vec3>& colours);

    Shape& Add(const Shape& part, const glm::mat4& placement = glm::mat4(1));
    Shape& Glow();
    /// Soft occlusion: scales colours by `darkest` at the height `low`, easing off up to `high`.
    Shape& ShadeBelow(float low, float high, float darkest);
};

}  // namespace brinvale::bake
