/*
 * Turns hexadecimal colour text into a Color, with an exception for malformed text.
 */
#include "bake/common/color.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace brinvale::bake {

Color ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    uint32_t hex = 0;
    // from_chars stops at the first character that is not a hex digit, so "#12G456" fails the
    // comparison with the end.
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr != text.end()) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a colour");
    }
    // For "#11223380", the shift leaves 0x112233 and the low byte gives an alpha of 128 / 255,
    // about 0.5.
    return hasAlpha ? Rgb(hex >> 8, (hex & 255) / 255.0f) : Rgb(hex);
}

}  // namespace brinvale::bake
