#pragma once

#include "bake/scenery/terrain.h"

namespace brinvale::bake {

/// Every prop that the script places, standing on the terrain. Throws on an unknown word.
Shape PlaceProps(const Script& script, const Terrain& terrain);

}  // namespace brinvale::bake
