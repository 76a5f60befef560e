#pragma once

#include <optional>

#include "bake/scenery/script.h"
#include "bake/scenery/shape.h"

namespace brinvale::bake {

/// One `land` statement: a roughly elliptical island, hill or mountain that rises from the water.
class Landform {
public:
    explicit Landform(const Statement& statement);

    const Shape& Surface() const { return surface; }
    std::optional<float> HeightAt(glm::vec2 at) const;
    /// Negative on land. Only exact within `reach` of the shore.
    float DistanceToShore(glm::vec2 at, float reach) const;

private:
    /// How far out the shore lies in a direction, as a multiple of the ellipse's radius.
    float Outline(glm::vec2 direction) const;
    void Build(const Statement& statement);

    glm::vec2 centre;
    glm::vec2 radii;
    float noiseOffset;
    Shape surface;
};

/// All the land of a scene.
class Terrain {
public:
    explicit Terrain(const Script& script);

    Shape Surface() const;
    /// 0 on the water.
    float HeightAt(glm::vec2 at) const;
    /// At most `reach`.
    float DistanceToShore(glm::vec2 at, float reach) const;

private:
    std::vector<Landform> landforms;
};

}  // namespace brinvale::bake
