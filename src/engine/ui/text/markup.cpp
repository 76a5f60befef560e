/*
 * Turns tagged text into letters that each carry their own style. MarkupReader walks the text
 * once: a tag it understands changes the current style or adds a letter, and anything else goes in
 * character by character. Each kind of styling tag has its own Nesting, so tags may overlap
 * without being closed in order. Add stamps the values current at that moment on the letter, so
 * later tags don't affect it.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "engine/ui/text/utf8.h"

namespace brinvale {
namespace {

// Neither blank, hyphen nor control, so line breaking treats it as an ordinary letter. The icon
// index, not this code, makes a letter a picture.
constexpr char32_t iconCode = 0xFFFC;

// Changes ASCII capitals alone and leaves the bytes of other UTF-8 characters as they are.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lowered;
}

/// The first word of `="a" b=c`, `=a` or ` name="a"`, without quotes.
std::string_view ValueOf(std::string_view attributes) {
    // Without a `=` the search starts at npos and finds nothing, so the value is empty.
    const auto start = attributes.find_first_not_of("=\"' ", attributes.find('='));
    if (start == std::string_view::npos) return {};
    attributes.remove_prefix(start);
    return attributes.substr(0, attributes.find_first_of("\"' "));
}

std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> named[] = {
        {"red", "#e5533d"},    {"green", "#4cc23a"}, {"blue", "#2d9cdb"}, {"yellow", "#ffd83d"},
        {"orange", "#ff8a1f"}, {"white", "#ffffff"}, {"black", "#000000"}};
    for (const auto& [name, hex] : named) {
        // A name is swapped for its hex form and then read like any other value.
        if (value == name) value = hex;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    std::uint32_t bits = 0;
    // Parsing must reach the end, so "#12x456" is refused rather than read as 0x12.
    if (std::from_chars(value.begin() + 1, value.end(), bits, 16).ptr != value.end()) return {};
    // Six digits mean opaque: ff8a1f becomes ff8a1fff.
    if (value.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xFF) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// "88%" is a share of the font size, "40" a size and "+4" a difference.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // `from_chars` takes a minus but no plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    if (std::from_chars(value.begin(), value.end(), number).ec != std::errc()) return {};
    // At a font size of 40, "88%" gives 0.88, "50" gives 1.25, "+4" gives 0.1 + 1 = 1.1 and "-4"
    // gives 0.9.
    const float scale = value.ends_with('%') ? number / 100 : number / fontSize + relative;
    // Written as a negation so that NaN is refused too, along with the infinity that a font size
    // of 0 leads to.
    if (!(scale > 0 && scale <= 20)) return {};
    return scale;
}

/// The values of one kind of tag, innermost last. Deeper nesting than any real text has
/// replaces the innermost value.
template <class Value>
class Nesting {
public:
    explicit Nesting(Value outermost) { values[0] = outermost; }

    /// False when an opening tag has no usable value.
    bool Apply(bool closing, std::optional<Value> value) {
        if (closing) {
            // A closing tag with nothing open changes nothing, but still counts as understood and
            // so vanishes from the text.
            depth -= depth > 0;
        } else if (value) {
            depth += depth + 1 < values.size();
            values[depth] = *value;
        }
        return closing || value;
    }
    Value Current() const { return values[depth]; }
    bool IsOpen() const { return depth > 0; }

private:
    std::array<Value, 8> values{};
    std::size_t depth = 0;
};

class MarkupReader {
public:
    MarkupReader(float fontSize, StyledText& result) : fontSize(fontSize), result(result) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            if (text.front() == '<') {
                // Another `<` before the `>` means that this one is plain text: in "a < b <b>c"
                // the first is kept and the tag still works.
                const auto end = text.find_first_of("<>", 1);
                if (end != text.npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1))) {
                    text.remove_prefix(end + 1);
                    continue;
                }
            }
            Add(TakeLetter(text));
        }
    }

private:
    void Add(char32_t code, int icon = -1) {
        LetterStyle style{.scale = scale.Current(),
                          .bold = bold.Current(),
                          .struck = struck.Current(),
                          .outlined = outlined.Current()};
        // Left empty outside color tags, so that the letter follows the text's own color even when
        // that changes later.
        if (color.IsOpen()) style.color = color.Current();
        result.letters.push_back({code, style, icon});
    }

    bool ApplyTag(std::string_view written) {
        const bool closing = written.starts_with('/');
        const std::string tag = Lowered(written.substr(closing));
        // Ends at a slash as well, so that `<br/>` is read as br.
        const std::string_view name = std::string_view(tag).substr(0, tag.find_first_of("= /"));
        const std::string_view value = ValueOf(tag);

        if (tag == "b") return bold.Apply(closing, true);
        if (tag == "s") return struck.Apply(closing, true);
        if (name == "color") return color.Apply(closing, ParseColor(value));
        if (name == "size") return scale.Apply(closing, ParseScale(value, fontSize));
        // There is one typeface, so all that a font's name can change is the outline.
        if (name == "font") return outlined.Apply(closing, value.find("outline") != value.npos);
        if (name == "br") {
            Add('\n');
            return true;
        }
        if (name == "sprite" && !value.empty()) {
            // The index is that of the name added next, so these two steps can't be swapped.
            Add(iconCode, static_cast<int>(result.icons.size()));
            result.icons.emplace_back(value);
            return true;
        }
        return false;
    }

    float fontSize;
    StyledText& result;
    Nesting<float> scale{1};
    Nesting<Color> color{{}};
    Nesting<bool> bold{false};
    Nesting<bool> struck{false};
    Nesting<bool> outlined{false};
};

}  // namespace

void ParseMarkup(std::string_view text, float fontSize, StyledText& into) {
    // Empties both lists; clearing a vector keeps its storage.
    ParseLiteral({}, into);
    MarkupReader(fontSize, into).Read(text);
}

void ParseLiteral(std::string_view text, StyledText& into) {
    into.letters.clear();
    into.icons.clear();
    while (!text.empty()) into.letters.push_back({TakeLetter(text)});
}

}  // namespace brinvale
