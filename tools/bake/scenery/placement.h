#pragma once

#include "bake/scenery/terrain.h"

namespace brinvale::bake {

/// What a script shows, by the `layer` that its statements name.
struct Layers {
    /// The land and whatever stands on it or floats: the default.
    Shape ground;
    /// Seen through the water, and so only painted into its picture.
    Shape bed;
    /// Soars to and fro.
    Shape air;
};

/// The terrain with every prop that the script places. Throws on an unknown word.
Layers Furnish(const Script& script, const Terrain& terrain);

}  // namespace brinvale::bake
