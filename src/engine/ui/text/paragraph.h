#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <vector>

#include "engine/ui/text/markup.h"

namespace brinvale {

class Font;

/// Styled letters broken into lines. Distances are in ems of the text's font size.
class Paragraph {
public:
    /// The side of a picture among the letters.
    static constexpr float iconSize = 1.15f;

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;  ///< Blanks at the end of the line are left out.
        float width = 0;
        float baseline = 0;  ///< Down from the top.
    };

    /// How one letter moves the pen: by `kerning` before it is drawn and `advance` after.
    struct Step {
        float kerning = 0;
        float advance = 0;
    };

    /// Fill this, then call `Measure`.
    StyledText& Content() { return content; }
    const StyledText& Content() const { return content; }
    void Measure(Font& font);

    /// Breaks lines at blanks and hyphens, and inside a word only where it is wider than a line.
    void Break(float maxWidth);

    /// Breaks the lines for the largest font size up to `largest` at which they fit the box, and
    /// returns that size. Words are kept whole down to `splitWordsBelow`.
    float Fit(glm::vec2 box, float largest, float splitWordsBelow, bool wrap);

    std::span<const Line> Lines() const { return lines; }
    std::span<const Step> Steps() const { return steps; }
    glm::vec2 Size() const { return size; }

private:
    std::size_t EndOfLine(std::size_t begin, float maxWidth);
    void AddLine(std::size_t begin, std::size_t end);

    StyledText content;
    std::vector<Step> steps;
    std::vector<Line> lines;
    glm::vec2 size{};
    bool splitsWord = false;
};

}  // namespace brinvale
