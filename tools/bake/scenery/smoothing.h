#pragma once

#include "bake/common/mesh.h"
#include "bake/scenery/shape.h"

namespace brinvale::bake {

/// A mesh for the game to light. Facets that meet at less than `creaseDegrees` blend smoothly.
Mesh Smoothed(const Shape& shape, float creaseDegrees);

}  // namespace brinvale::bake
