/*
 * Turns a string into sized lines and answers where its letters lie. The work is done on demand in
 * two stages: Parse makes measured letters, and Fit breaks them into lines and settles
 * `shownSize`. `parsed` and a `shownSize` of 0 tell which stage is out of date, so a setter that
 * changes the letters resets both and asks for a new layout. Bounds and StartOf read the result
 * without refreshing it, so Fit has to run before them.
 */
#include "engine/ui/text.h"

#include "engine/core/engine.h"

namespace brinvale {
namespace {

/// A word is split over lines only when keeping it whole would take less than this of the size.
constexpr float smallestWholeWord = 0.45f;

}  // namespace

Text::Text(Config config) : Graphic(config.color, false), config(std::move(config)) {}

void Text::SetText(std::string_view value) {
    if (value == config.text) return;
    config.text = value;
    Invalidate();
}

void Text::SetFontSize(float value) {
    // The size matters to parsing too, since tags with absolute sizes become shares of it.
    if (std::exchange(config.size, value) != value) Invalidate();
}

void Text::SetLiteral(bool value) {
    if (std::exchange(config.literal, value) != value) Invalidate();
}

void Text::OnEnable() {
    GetEngine().ui.InvalidateLayout(Object());
}

void Text::Invalidate() {
    parsed = false;
    shownSize = 0;
    GetEngine().ui.InvalidateLayout(Object());
}

void Text::Parse() {
    if (std::exchange(parsed, true)) return;
    StyledText& content = paragraph.Content();
    config.literal ? ParseLiteral(config.text, content)
                   : ParseMarkup(config.text, config.size, content);
    // Has to come before measuring, which gives a bold letter more width.
    for (StyledLetter& letter : content.letters) letter.style.bold |= config.bold;
    paragraph.Measure(GetEngine().ui.font);

    icons.clear();
    // Keeps the order of `content.icons`, so that a letter's `icon` is an index into both lists.
    for (const std::string& name : content.icons) {
        icons.push_back(GetEngine().resources.GetSprite("icons/" + name));
    }
}

void Text::Fit() {
    if (shownSize > 0) return;
    Parse();
    // A rectangle without width or height sets no limit there.
    Vector2 box = LocalRect().Size();
    for (const int axis : {0, 1}) {
        if (box[axis] <= 0) box[axis] = INFINITY;
    }
    if (config.shrink) {
        shownSize = paragraph.Fit(box, config.size, config.size * smallestWholeWord, config.wrap);
    } else {
        shownSize = config.size;
        paragraph.Break(config.wrap ? box.x / config.size : INFINITY);
    }
}

// Breaks the shared paragraph at the full size, which spoils the lines that Fit made. Clearing
// `shownSize` makes the next Fit restore them.
Extent Text::Measure(int axis) {
    if (config.text.empty()) return {};
    Parse();
    const float width = LocalRect().Width();
    paragraph.Break(axis == 1 && config.wrap && width > 0 ? width / config.size : INFINITY);
    shownSize = 0;
    return {.preferred = paragraph.Size()[axis] * config.size};
}

float Text::ShownFontSize() {
    Fit();
    return shownSize;
}

int Text::LineCount() {
    Fit();
    return static_cast<int>(paragraph.Lines().size());
}

Rect Text::Bounds() const {
    const Vector2 size = paragraph.Size() * shownSize;
    const Vector2 min = LocalRect().min + (LocalRect().Size() - size) * config.alignment;
    return {min, min + size};
}

Vector2 Text::StartOf(const Paragraph::Line& line) const {
    const Rect bounds = Bounds();
    return {bounds.min.x + (bounds.Width() - line.width * shownSize) * config.alignment.x,
            bounds.max.y - line.baseline * shownSize};
}

Rect Text::CaretAt(std::size_t letter) {
    Fit();
    const auto lines = paragraph.Lines();
    const auto steps = paragraph.Steps();
    // The last line that begins at or before the letter. Fit leaves at least one line and the
    // first begins at 0, so there is always one to step back to.
    const auto& line =
        *std::prev(std::ranges::upper_bound(lines, letter, {}, &Paragraph::Line::begin));
    Vector2 pen = StartOf(line);
    // Runs up to the letter rather than to `line.end`, so the caret also moves through blanks left
    // out of the line's width.
    for (std::size_t i = line.begin; i < std::min(letter, steps.size()); ++i) {
        pen.x += (steps[i].kerning + steps[i].advance) * shownSize;
    }
    const float top = pen.y + Font::ascent * shownSize;
    return {{pen.x, top - Font::lineHeight * shownSize}, {pen.x, top}};
}

std::size_t Text::CaretNearest(Vector2 localPoint) {
    Fit();
    std::size_t nearest = 0;
    // The nearest line first, then the nearest gap in it.
    std::pair<float, float> least{INFINITY, INFINITY};
    // There is one gap more than there are letters. On a tie the earlier gap stays.
    for (std::size_t letter = 0; letter <= paragraph.Steps().size(); ++letter) {
        const Vector2 away = glm::abs(CaretAt(letter).Center() - localPoint);
        if (std::pair(away.y, away.x) >= least) continue;
        least = {away.y, away.x};
        nearest = letter;
    }
    return nearest;
}

}  // namespace brinvale
