/*
 * Measures styled letters and breaks them into lines, all in ems, so one measurement serves every
 * font size. Measure has to follow any change of the content, because Break and Fit read the steps
 * it leaves, one for each letter. Break repeats EndOfLine and AddLine until the letters run out,
 * while `size` grows line by line. Fit tries font sizes by breaking anew for each and leaves the
 * lines of the size it returns.
 */
#include "engine/ui/text/paragraph.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/font.h"

namespace brinvale {
namespace {

/// Lets a text fit a box of exactly its preferred size in spite of rounding.
constexpr float tolerance = 0.002f;
// Each step halves the gap, so from a largest size of 44 the result is within about 0.09 of the
// limit.
constexpr int fittingSteps = 9;

bool IsControl(char32_t code) {
    return code < ' ' || code == 0x200B;
}

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

/// Keeps "12 500" and "-3" whole.
bool MayBreakAfter(const std::vector<StyledLetter>& letters, std::size_t index) {
    // A missing neighbour counts as a blank, so a hyphen that opens the text is no place to break.
    const char32_t before = index > 0 ? letters[index - 1].code : U' ';
    const char32_t after = index + 1 < letters.size() ? letters[index + 1].code : U' ';
    if (letters[index].code == ' ') return !IsDigit(before) || !IsDigit(after);
    return letters[index].code == '-' && before > ' ';
}

}  // namespace

void Paragraph::Measure(Font& font) {
    steps.clear();
    char32_t previous = 0;
    for (const auto& [code, style, icon] : content.letters) {
        Step step;
        if (icon >= 0) {
            step.advance = iconSize;
        } else if (!IsControl(code)) {
            step.advance = font.Advance(code) + (style.bold ? Font::boldWeight : Font::weight);
            if (previous) step.kerning = font.Kerning(previous, code);
        }
        // A picture or control code interrupts kerning: the letter after it has no partner.
        previous = icon >= 0 || IsControl(code) ? 0 : code;
        steps.push_back({step.kerning * style.scale, step.advance * style.scale});
    }
}

/// Where the next line begins.
std::size_t Paragraph::EndOfLine(std::size_t begin, float maxWidth) {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < steps.size(); ++i) {
        const char32_t code = content.letters[i].code;
        if (code == '\n') return i + 1;
        width += steps[i].kerning + steps[i].advance;
        // Blanks may hang over the edge. Requiring `i > begin` puts at least one letter on a line,
        // without which Break would never end in a very narrow box.
        if (code != ' ' && i > begin && width > maxWidth + tolerance) {
            // With letters and blank 0.5 wide and a limit of 2.5, "aaa bbb" overflows at its
            // second b and goes back to 4, the start of "bbb".
            if (lastBreak > begin) return lastBreak;
            splitsWord = true;
            return i;
        }
        if (MayBreakAfter(content.letters, i)) lastBreak = i + 1;
    }
    return steps.size();
}

void Paragraph::AddLine(std::size_t begin, std::size_t end) {
    while (end > begin && content.letters[end - 1].code <= ' ') --end;
    Line line{begin, end};
    // An empty line is as high as unscaled text; otherwise the largest letter decides, so a line
    // all at 0.5 is 0.6 high.
    float scale = begin == end ? 1 : 0;
    for (std::size_t i = begin; i < end; ++i) {
        line.width += steps[i].kerning + steps[i].advance;
        scale = std::max(scale, content.letters[i].style.scale);
    }
    // Needs `size.y` from before this line is added to it.
    line.baseline = size.y + Font::ascent * scale;
    size = {std::max(size.x, line.width), size.y + Font::lineHeight * scale};
    lines.push_back(line);
}

void Paragraph::Break(float maxWidth) {
    lines.clear();
    size = {};
    splitsWord = false;
    for (std::size_t begin = 0; begin < steps.size();) {
        const std::size_t end = EndOfLine(begin, maxWidth);
        AddLine(begin, end);
        begin = end;
    }
    // Gives the caret a line after a final line break, and an empty text its one line, so `lines`
    // is never empty after Break.
    if (steps.empty() || content.letters.back().code == '\n') AddLine(steps.size(), steps.size());
}

float Paragraph::Fit(glm::vec2 box, float largest, float splitWordsBelow, bool wrap) {
    const auto fits = [&](float fontSize) {
        const glm::vec2 room = box / fontSize;
        Break(wrap ? room.x : INFINITY);
        return size.x <= room.x + tolerance && size.y <= room.y + tolerance &&
               !(splitsWord && fontSize > splitWordsBelow);
    };
    if (fits(largest)) return largest;

    // Taken to fit without a trial: when every middle fails, this is the size returned.
    float fitting = largest / (1 << fittingSteps);
    float tooLarge = largest;
    for (int step = 0; step < fittingSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    // The last trial may have been too large, so the lines are broken again for the size returned.
    fits(fitting);
    return fitting;
}

}  // namespace brinvale
