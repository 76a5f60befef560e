#pragma once

#include "bake/scenery/daylight.h"
#include "bake/scenery/placement.h"
#include "bake/scenery/vista.h"

namespace brinvale::bake {

/// What shapes the look of the water, besides its own statements.
struct Surroundings {
    glm::vec3 eye;
    const Daylight& daylight;
    const Terrain& terrain;
    const Layers& layers;
    const Vista& sky;
};

/// Paints the script's `water` and `shoal`s at rest: the tint of the depth, foam along the shores
/// and the mirror image of scenery and sky.
Vista PaintWater(const Script& script, const Surroundings& surroundings);

}  // namespace brinvale::bake
