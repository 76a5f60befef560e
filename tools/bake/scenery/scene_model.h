#pragma once

#include "bake/common/model.h"
#include "bake/scenery/landscape.h"

namespace brinvale::bake {

/// The scene that the game loads: scenery, water and sky in one draw call each, the lights, and an
/// empty node for each `marker`.
Model BuildSceneModel(const Script& script, const Landscape& landscape);

/// Every facet of a shape, in its baked colours.
Mesh FacetedMesh(const Shape& shape);
/// A colour as a JSON array.
std::string Json(glm::vec3 colour);

}  // namespace brinvale::bake
