#pragma once

#include <cstdint>

#include "engine/graphics/color.h"

namespace brinvale {

/// One bit for each of the 32 layers that an object can be on.
using LayerMask = std::uint32_t;
constexpr LayerMask allLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << (layer & 31);
}

struct LightSettings {
    Color color{1, 0.97f, 0.9f, 1};
    float intensity = 1;
    /// The layers it shines on.
    LayerMask layers = allLayers;
};

struct EnvironmentSettings {
    /// The light that falls on surfaces facing up and facing down.
    Color ambientSky{0.58f, 0.62f, 0.68f, 1};
    Color ambientGround{0.42f, 0.40f, 0.38f, 1};
    Color fogColor{0.8f, 0.9f, 1, 1};
    /// Distances from the camera. There is no fog unless the end lies beyond the start.
    float fogStart = 0;
    float fogEnd = 0;
};

}  // namespace brinvale
