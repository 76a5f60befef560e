#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/ui/text/distance_field.h"

namespace brinvale {

/// The game's lettering: the typeface, thickened, with everything asked of it remembered.
/// Distances are in ems.
class Font {
public:
    static constexpr float lineHeight = 1.2f;
    /// Chosen so that capitals and digits look centred in their line.
    static constexpr float ascent = 0.97f;
    /// How far the strokes are grown on each side.
    static constexpr float weight = 0.018f;
    static constexpr float boldWeight = 0.036f;

    explicit Font(Typeface& typeface) : typeface(typeface) {}

    float Advance(char32_t letter);
    float Kerning(char32_t previous, char32_t letter);
    /// The reference stays valid as long as the font.
    const DistanceField& Shape(char32_t letter);

private:
    Typeface& typeface;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
    std::unordered_map<char32_t, DistanceField> shapes;
};

}  // namespace brinvale
