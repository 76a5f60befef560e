/*
 * Builds faceted solids as plain lists of triangles. Box, lathe and tube each lay out loops of
 * points and let `Skin` join them with quads, and quads and leaves end in `Triangle`, which adds
 * the facets. The order of the corners decides which side is the front, so each solid has to keep
 * it. Most methods return the shape itself for chaining; `Glow` and `ShadeBelow` change just the
 * facets present when they are called.
 */
#include "bake/scenery/shape.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

namespace brinvale::bake {
namespace {

using glm::vec3;
using Corners = std::array<vec3, 3>;

std::vector<Corners> Icosahedron() {
    // Ten points around the axis, in turn above and below the middle. They lie on the unit sphere,
    // as 0.894² + 0.447² is about 1. Each of the five steps below adds four faces, two of them on
    // the belt and one at each pole.
    const auto onBelt = [](int index) {
        const glm::vec2 around = OnCircle(index * fullTurn / 10) * 0.894f;
        return vec3(around.x, index % 2 ? -0.447f : 0.447f, around.y);
    };
    std::vector<Corners> faces;
    for (int step = 0; step < 10; step += 2) {
        const vec3 a = onBelt(step), b = onBelt(step + 1);
        const vec3 c = onBelt((step + 2) % 10), d = onBelt((step + 3) % 10);
        faces.insert(faces.end(),
                     {{vec3(0, 1, 0), c, a}, {a, c, b}, {b, c, d}, {vec3(0, -1, 0), b, d}});
    }
    return faces;
}

std::vector<Corners> Subdivided(const std::vector<Corners>& faces) {
    std::vector<Corners> finer;
    for (const auto& [a, b, c] : faces) {
        // Midpoints are pushed out to the unit sphere, which rounds the ball. Neighbouring faces
        // work out the same point for their common edge, so no gaps open, and 20 faces become 80.
        const vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c);
        const vec3 ca = glm::normalize(c + a);
        finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    return finer;
}

std::vector<vec3> Loop(vec3 centre, vec3 first, vec3 second, int sides) {
    std::vector<vec3> loop;
    for (int side = 0; side < sides; ++side) {
        // Starts half a side round: with 4 sides the corners lie at 1/8, 3/8, 5/8 and 7/8 of a
        // turn, which sets the sides square to `first` and `second`.
        const glm::vec2 around = OnCircle((side + 0.5f) * fullTurn / sides);
        loop.push_back(centre + first * around.x + second * around.y);
    }
    return loop;
}

}  // namespace

vec3 Facet::Normal() const {
    // Points out of the front: a `Panel` gets (0, 0, -1). Three corners on one line have no
    // normal.
    return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

glm::mat4 Placed(vec3 at, float turn, vec3 scale) {
    // Reads from right to left: scales along the shape's own axes, then turns, then moves.
    return glm::scale(glm::translate(glm::mat4(1), at) * Tilted({0, 1, 0}, turn), scale);
}

glm::mat4 Tilted(vec3 axis, float degrees) {
    return glm::rotate(glm::mat4(1), glm::radians(degrees), axis);
}

Shape& Shape::Triangle(vec3 a, vec3 b, vec3 c, vec3 colour) {
    // Dropping triangles with two equal corners lets a hoop of radius 0 close a lathe: each quad
    // there shrinks to one triangle, and the empty other half, which would have no normal, is left
    // out.
    if (a != b && b != c && c != a) facets.push_back({{a, b, c}, {colour, colour, colour}});
    return *this;
}

Shape& Shape::Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 colour) {
    // Split along a-c, so four corners that are not in one plane fold there.
    return Triangle(a, b, c, colour).Triangle(a, c, d, colour);
}

Shape& Shape::Leaf(vec3 a, vec3 b, vec3 c, vec3 colour) {
    return Triangle(a, b, c, colour).Triangle(a, c, b, colour);
}

Shape& Shape::Panel(vec3 foot, glm::vec2 size, vec3 colour) {
    const vec3 side(size.x / 2, 0, 0), up(0, size.y, 0);
    return Quad(foot - side, foot - side + up, foot + side + up, foot + side, colour);
}

Shape& Shape::Box(vec3 foot, vec3 size, vec3 colour) {
    const auto level = [&](float height) {
        const float x = size.x / 2, z = size.z / 2;
        return std::vector{foot + vec3(x, height, z), foot + vec3(-x, height, z),
                           foot + vec3(-x, height, -z), foot + vec3(x, height, -z)};
    };
    const auto bottom = level(0), top = level(size.y);
    // `Skin` makes the four walls only. The top lists its corners in the opposite order to the
    // bottom, so that one faces up and the other down.
    return Skin({bottom, top}, {colour})
        .Quad(top[3], top[2], top[1], top[0], colour)
        .Quad(bottom[0], bottom[1], bottom[2], bottom[3], colour);
}

Shape& Shape::Lathe(vec3 foot, int sides, const std::vector<Hoop>& hoops) {
    std::vector<std::vector<vec3>> loops;
    std::vector<vec3> colours;
    for (const auto& [radius, height, colour] : hoops) {
        loops.push_back(Loop(foot + vec3(0, height, 0), {radius, 0, 0}, {0, 0, radius}, sides));
        colours.push_back(colour);
    }
    return Skin(loops, colours);
}

Shape& Shape::Tube(int sides, const std::vector<Joint>& joints) {
    std::vector<std::vector<vec3>> loops;
    std::vector<vec3> colours;
    // Carried from joint to joint, so that the tube does not twist.
    vec3 across = glm::normalize(vec3(0.83f, 0.31f, 0.47f));
    for (size_t index = 0; index < joints.size(); ++index) {
        const auto& [centre, radius, colour] = joints[index];
        // Runs from the joint before to the joint after, so a bend's cross-section halves the
        // angle; the two ends use their one neighbour. Those joints must not coincide, or there is
        // no direction.
        const vec3 along = glm::normalize(joints[std::min(index + 1, joints.size() - 1)].centre -
                                          joints[index ? index - 1 : 0].centre);
        // Takes out the part of `across` that points along the tube, leaving the loop square to
        // it.
        across = glm::normalize(across - along * glm::dot(across, along));
        // The order of the cross product matters: swapped, it would turn the tube inside out.
        loops.push_back(Loop(centre, across * radius, glm::cross(across, along) * radius, sides));
        colours.push_back(colour);
    }
    return Skin(loops, colours);
}

Shape& Shape::Pole(vec3 from, vec3 to, float radius, vec3 colour, int sides) {
    return Tube(sides, {{from, radius, colour}, {to, radius, colour}});
}

Shape& Shape::Lump(vec3 centre, vec3 radii, vec3 colour, Chance& chance, bool fine) {
    static const std::vector<Corners> coarseBall = Icosahedron(), fineBall = Subdivided(coarseBall);
    // One draw here and one per facet below make 21, or 81 when `fine`, so switching `fine` shifts
    // whatever is drawn from `chance` afterwards.
    const float dents = chance.Between(0, 100);
    const auto onSurface = [&](vec3 unit) {
        const glm::vec2 sample(unit.x * 2.3f + unit.y * 1.7f, unit.z * 2.3f - unit.y * 1.3f);
        // The dent depends only on the direction and `dents`, so facets that share a corner move
        // it alike and the surface stays closed.
        return centre + unit * radii * (1 + 0.17f * Ripple(sample + dents));
    };
    for (const auto& [a, b, c] : fine ? fineBall : coarseBall) {
        Triangle(onSurface(a), onSurface(b), onSurface(c), colour * chance.Between(0.97f, 1.03f));
    }
    return *this;
}

Shape& Shape::Skin(const std::vector<std::vector<vec3>>& loops, const std::vector<vec3>& colours) {
    // The last loop starts no band, so its colour is never read and may be left out or empty. The
    // ends stay open unless a loop shrinks to a point.
    for (size_t band = 0; band + 1 < loops.size(); ++band) {
        const auto &low = loops[band], &high = loops[band + 1];
        for (size_t side = 0; side < low.size(); ++side) {
            const size_t next = (side + 1) % low.size();
            Quad(low[side], high[side], high[next], low[next], colours[band]);
        }
    }
    return *this;
}

Shape& Shape::Add(const Shape& part, const glm::mat4& placement) {
    // Copied, so `part` can be placed again elsewhere. It must not be this very shape, whose list
    // grows during the walk.
    for (Facet facet : part.facets) {
        for (vec3& corner : facet.corners) corner = placement * glm::vec4(corner, 1);
        facets.push_back(facet);
    }
    return *this;
}

Shape& Shape::Glow() {
    for (Facet& facet : facets) facet.glows = true;
    return *this;
}

Shape& Shape::ShadeBelow(float low, float high, float darkest) {
    for (Facet& facet : facets) {
        for (int corner = 0; corner < 3; ++corner) {
            // With `low` 0, `high` 2 and `darkest` 0.5, a corner at height 1 keeps 0.75 of its
            // colour. Heights are read as they are now, before any later placement, and repeated
            // calls multiply.
            const float rise = glm::clamp((facet.corners[corner].y - low) / (high - low), 0.f, 1.f);
            facet.colours[corner] *= glm::mix(darkest, 1.0f, rise);
        }
    }
    return *this;
}

}  // namespace brinvale::bake
