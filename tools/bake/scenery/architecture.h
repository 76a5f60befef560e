#pragma once

#include "bake/scenery/shape.h"

namespace brinvale::bake {

/// Walls standing on the origin with a gabled roof whose ridge runs along x.
Shape Gabled(glm::vec3 size, float pitch, glm::vec3 walls, glm::vec3 roof);
/// A lit two-pane window in a white frame, 0.17 wide, facing -z.
Shape Window(glm::vec3 pane);

}  // namespace brinvale::bake
