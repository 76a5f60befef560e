#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/scenery/shape.h"

namespace brinvale::bake {

/// A part of a building that moves, or that the game shows and hides, as a node of its own.
struct BuildingPart {
    enum class Motion { Still, Rises, Turns };

    std::string name;
    Shape shape;
    glm::vec3 at{0};
    /// The look it belongs to, or -1 for one that every look shares.
    int look = -1;
    Motion motion = Motion::Still;
    /// What it turns about.
    glm::vec3 axis{1, 0, 0};
    /// Seen through, like glass or water.
    bool clear = false;
};

/// One building of the town in world units, standing on the origin and facing -z, where the town's
/// camera looks from.
struct TownBuilding {
    /// As the game names the building: `home`.
    std::string name;
    /// For levels 1 and 2, 3 and 4, and 5.
    std::array<Shape, 3> looks;
    std::vector<BuildingPart> parts;
    /// The upgrade's label: `fish/capacity` over the tank, `wood/capacity` over the storage.
    bool labelled = false;
};

std::vector<TownBuilding> TownBuildings();
/// Poles and planks around a box of this size, with a tarpaulin over its top.
Shape Scaffold(glm::vec3 size);

}  // namespace brinvale::bake
