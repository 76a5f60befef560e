#pragma once

#include "bake/common/mesh.h"
#include "bake/fish/skin.h"

namespace brinvale::bake {

/// What moves besides the spine. The paddles are the two pectoral fins, or a ray's wings.
enum class Limb : uint8_t { Jaw, FirstPaddle, SecondPaddle };

/// The mesh of a fish in the units of its body. A vertex that a limb moves names it in `joints.x`
/// and its share in `weights.x`; the rig adds the spine.
Mesh Sculpt(const Recipe& recipe, const Body& body, const std::vector<Fin>& fins, const Skin& skin);

}  // namespace brinvale::bake
