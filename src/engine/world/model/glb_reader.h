#pragma once

#include <string_view>

#include "engine/world/model/content_error.h"
#include "engine/world/model/model_data.h"

namespace brinvale {

/// Reads a self-contained binary glTF file and mirrors it into engine space.
/// Throws ContentError when it is damaged or hostile.
///
/// These `extras` are understood (a colour is 3 or 4 numbers):
/// - material: `shader` (lit, unlit, water, sky), `gloss`, `fog`, `additive`, any float or colour
/// - animation: `trigger`, `loop`, `next`, `default`
/// - node: `layer`, `light` {color, intensity, layers: [..]}, which shines along the node's z,
///   and `environment` {ambientSky, ambientGround, fogColor, fogStart, fogEnd}
ModelData ReadGlb(std::string_view file, ContentBudget& budget);

}  // namespace brinvale
