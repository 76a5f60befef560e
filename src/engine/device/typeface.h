#pragma once

#include <cstdint>
#include <vector>

namespace brinvale {

/// How much of each pixel a letter covers, top row first.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the first row.
    std::vector<std::uint8_t> values;
};

/// The port to the game's lettering. Distances are in ems.
class Typeface {
public:
    static constexpr int pixelsPerEm = 96;

    virtual ~Typeface() = default;
    virtual float Advance(char32_t letter) = 0;
    virtual float Kerning(char32_t previous, char32_t letter) = 0;
    virtual GlyphCoverage Draw(char32_t letter) = 0;
};

}  // namespace brinvale
