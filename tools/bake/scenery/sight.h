#pragma once

#include <glm/geometric.hpp>
#include <optional>

#include "bake/scenery/script.h"
#include "bake/scenery/shape.h"

namespace brinvale::bake {

/// Where the camera sees each point from. A location's camera hardly moves, so it has one eye. The
/// town's camera is orthographic and glides along z: it sees every point along the same direction,
/// from wherever its glide brings that point into view.
class Sight {
public:
    /// From the script's `eye`: `travel` (the z range of the point the camera looks at), `pitch`
    /// (degrees down), `across` (the view's width) and `tallest` (its height on the tallest screen)
    /// make it a gliding one.
    explicit Sight(const Script& script);

    glm::vec3 EyeFor(glm::vec3 at) const {
        return glide ? at - glide->forward * glide->distance : eye;
    }
    bool Glides() const { return glide.has_value(); }
    /// Whether the camera could ever see the facet's front.
    bool MaySee(const Facet& facet) const;
    /// Smaller for what lies nearer the camera.
    float Depth(glm::vec3 at) const {
        return glide ? glm::dot(at, glide->forward) : glm::distance(at, eye);
    }

    /// How much shorter things look up and down than a picture along z draws them.
    float Squash() const { return glide ? glide->up.y : 1; }

    /// The fixed eye; a gliding camera's water is painted from it.
    glm::vec3 eye;

private:
    struct Glide {
        glm::vec3 forward;
        /// The view's upward direction, and the range of the points' heights along it.
        glm::vec3 up;
        glm::vec2 seen;
        float halfAcross;
        float distance = 60;
    };
    std::optional<Glide> glide;
};

}  // namespace brinvale::bake
