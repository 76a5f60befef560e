/*
 * Sets up the camera from the script's `eye` line and sorts out facets that it can never show. The
 * constructor always sets the fixed eye and adds a glide only when `travel` is given; `MaySee`
 * then picks its tests by that choice.
 */
#include "bake/scenery/sight.h"

#include <algorithm>

namespace brinvale::bake {

using glm::vec3;

Sight::Sight(const Script& script) {
    const Statement& line = script.Only("eye");
    eye = {line.Pair("at").x, line.Number("height"), line.Pair("at").y};
    if (!line.Has("travel")) return;
    const float pitch = glm::radians(line.Number("pitch"));
    const glm::vec2 travel = line.Pair("travel");
    const float halfHeight = line.Number("tallest") / 2, margin = 3;
    const vec3 forward(0, -std::sin(pitch), std::cos(pitch)),
        up(0, std::cos(pitch), std::sin(pitch));
    // Heights are measured along `up`. With `travel=0,40`, a pitch of 30 and `tallest=20`, `up.z`
    // is 0.5 and the range is 0 - 10 - 3 = -13 to 20 + 10 + 3 = 33.
    glide = Glide{
        .forward = forward,
        .up = up,
        .seen = {travel.x * up.z - halfHeight - margin, travel.y * up.z + halfHeight + margin},
        .halfAcross = line.Number("across") / 2 + margin};
}

bool Sight::MaySee(const Facet& facet) const {
    // A facet is dropped only when all its corners fail the same test, so one that straddles an
    // edge of the view stays.
    const auto allCorners = [&](auto test) { return std::ranges::all_of(facet.corners, test); };
    if (allCorners([](vec3 at) { return at.y < 0; })) return false;
    if (!glide) {
        constexpr float eyeFreedom = 2, widestView = 0.75f;
        // The dot product is the eye's distance in front of the facet's plane. Down to 2 behind it
        // still counts, as the eye may shift a little.
        return glm::dot(facet.Normal(), eye - facet.corners[0]) >= -eyeFreedom &&
               !allCorners(
                   [&](vec3 at) { return at.x - eye.x > widestView * glm::distance(at, eye); }) &&
               !allCorners(
                   [&](vec3 at) { return eye.x - at.x > widestView * glm::distance(at, eye); });
    }
    const auto height = [&](vec3 at) { return glm::dot(at, glide->up); };
    return glm::dot(facet.Normal(), glide->forward) < 0.02f &&
           !allCorners([&](vec3 at) { return std::abs(at.x) > glide->halfAcross; }) &&
           !allCorners([&](vec3 at) { return height(at) < glide->seen.x; }) &&
           !allCorners([&](vec3 at) { return height(at) > glide->seen.y; });
}

}  // namespace brinvale::bake
