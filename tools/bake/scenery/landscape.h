#pragma once

#include "bake/scenery/daylight.h"
#include "bake/scenery/placement.h"
#include "bake/scenery/vista.h"

namespace brinvale::bake {

/// A script built and lit. The game's camera hardly moves, so light, fog and the reflections on
/// the water are all worked out here, once, for the script's `eye`.
struct Landscape {
    explicit Landscape(const Script& script);

    Sight sight;
    /// Where the water is painted from.
    glm::vec3 eye;
    Daylight daylight;
    Terrain terrain;
    /// In their final colours.
    Layers layers;
    Vista sky;
    /// The water at rest, as the eye sees it. The game's shader adds the waves.
    Vista water;
};

/// A postcard of the landscape, with ripples on its water.
Vista PaintPreview(const Landscape& landscape, glm::ivec2 size);

}  // namespace brinvale::bake
