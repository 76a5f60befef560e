#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

namespace brinvale::bake {

/// Red, green, blue and alpha from 0 to 1, as they appear on screen (sRGB).
using Color = glm::vec4;

/// `Rgb(0x2D9CDB)`
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

/// Reads "#RRGGBB" or "#RRGGBBAA"; throws on anything else.
Color ParseColor(std::string_view text);

/// Darkens (below 1) or brightens a colour, keeping its alpha.
inline Color Shade(Color color, float factor) {
    return {glm::vec3(color) * factor, color.a};
}

}  // namespace brinvale::bake
