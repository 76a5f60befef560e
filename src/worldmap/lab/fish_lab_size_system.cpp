/*
 * Turns a fish's weight into a display scale: Curve finds the two table keys around the weight and
 * blends between them, and GetScale stretches that value over the scale range.
 */
#include "worldmap/lab/fish_lab_size_system.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brinvale {
namespace {

constexpr std::array<std::pair<float, float>, 17> keys{{
    {0, 0},
    {0.2f, 0.2f},
    {1, 0.25f},
    {2, 0.3f},
    {5, 0.35f},
    {10, 0.4f},
    {20, 0.45f},
    {30, 0.5f},
    {40, 0.55f},
    {50, 0.6f},
    {65, 0.65f},
    {80, 0.7f},
    {100, 0.75f},
    {150, 0.8f},
    {250, 0.85f},
    {500, 0.9f},
    {1000, 1},
}};

}  // namespace

// Flat at every key, so the size eases between neighbouring weights.
float FishLabSizeSystem::Curve(float kilograms) {
    const float w = std::clamp(kilograms, keys.front().first, keys.back().first);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto [wb, b] = keys[i];
        if (w > wb) continue;
        const auto [wa, a] = keys[i - 1];
        const float s = (w - wa) / (wb - wa);
        // Smoothstep between the two keys: 3.5 kg lies halfway from 2 to 5, so s is 0.5 and the
        // result 0.3 + 0.05 * 0.5 = 0.325.
        return a + (b - a) * (3 * s * s - 2 * s * s * s);
    }
    return keys.back().second;
}

float FishLabSizeSystem::GetScale(float kilograms) const {
    return minScale + (maxScale - minScale) * Curve(kilograms);
}

}  // namespace brinvale
