#pragma once

#include <string>
#include <vector>

#include "bake/fish/body.h"

namespace brinvale::bake {

enum class FinSeat { Back, Belly, Tail, Flank };

/// A fan of rays that leaves the body. `across` runs from its first ray to its last and `along`
/// from a ray's root to its tip, both from 0 to 1.
class Fin {
public:
    Fin(const Body& body, const Feature& feature, FinSeat seat);

    /// A point of the sheet in the middle of the fin.
    glm::vec3 Point(float across, float along) const;
    float HalfThickness(float across, float along) const;
    float RayLength(float across) const;
    float LongestRay() const;

    Feature feature;
    FinSeat seat;
    int rays;
    /// How far the web sinks between spines, as a share of their length.
    float notch;

private:
    glm::vec3 Root(float across) const;

    const Body& body;
    glm::vec2 place;
    glm::vec2 angles;
    std::vector<float> lengths;
    float curl;
    float flare;
    float thickness;
};

/// A fin's own settings, over those that all fins of its fish share.
Feature FinFeature(const Recipe& recipe, const std::string& kind);

std::vector<Fin> MakeFins(const Body& body, const Recipe& recipe);

}  // namespace brinvale::bake
