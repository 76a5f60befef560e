#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/color.h"

namespace brinvale {

/// What the tags around a letter ask for.
struct LetterStyle {
    float scale = 1;
    std::optional<Color> color;
    bool bold = false;
    bool struck = false;
    bool outlined = false;
};

struct StyledLetter {
    char32_t code = 0;
    LetterStyle style;
    int icon = -1;  ///< Index into `StyledText::icons` when this is a picture among the letters.
};

struct StyledText {
    std::vector<StyledLetter> letters;
    std::vector<std::string> icons;
};

/// Reads the tags b, s, br, color, size, font and sprite; anything else stays as written.
/// `fontSize` is what absolute sizes are measured against. `into` keeps its storage.
void ParseMarkup(std::string_view text, float fontSize, StyledText& into);

/// Takes every character as it stands.
void ParseLiteral(std::string_view text, StyledText& into);

}  // namespace brinvale
