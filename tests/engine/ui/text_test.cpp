/*
 * Checks text from markup to glyph: how tags become styled letters, how a text chooses its line
 * count and font size for a box, and how a drawn letter becomes a distance field. The markup tests
 * call the parser directly through a small helper, while the fitting test needs a canvas to hold
 * its text objects.
 */
#include "engine/ui/text.h"

#include "support/canvas_stage.h"

#include <gtest/gtest.h>

namespace brinvale {
namespace {

StyledText Parsed(std::string_view markup) {
    StyledText text;
    // Absolute size tags are measured against this 50, so size=100 comes out as a scale of 2.
    ParseMarkup(markup, 50, text);
    return text;
}

TEST(MarkupTest, KnownTagsVanishAndEverythingElseStays) {
    // Tag names match in either case, and a closing tag with nothing to close still vanishes. An
    // unknown tag, or a known one with an unreadable value, stays as text. A cut-off UTF-8
    // sequence becomes one U+FFFD and does not swallow the character after it.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<b>b</B><BR>c", U"ab\nc"},
        {"<font=some-outline><size=120%>5</size></font>", U"5"},
        {"1 < 2 <b>> 0", U"1 < 2 > 0"},
        {"<blink>x<color=mud><size=nan><", U"<blink>x<color=mud><size=nan><"},
        {"</color></s>x", U"x"},
        {"Ωж\xE2\x82!\xFF", U"Ωж\uFFFD!\uFFFD"},
    };
    for (const auto& [markup, expected] : cases) {
        std::u32string shown;
        for (const StyledLetter& letter : Parsed(markup).letters) shown += letter.code;
        EXPECT_EQ(shown, expected) << markup;
    }
}

TEST(MarkupTest, StylesNestAndSpritesAreNamedEitherWay) {
    const StyledText text = Parsed(
        "<COLOR=#FF0000>a<color=#00ff0080><size=88%>b</size></color><s><size=100>c</color>"
        "<sprite=\"star\" index=0><SPRITE NAME=\"GOLD\">");
    // Three letters and two sprites: a sprite takes a place among the letters, and its name goes
    // to the icons in lower case.
    ASSERT_EQ(text.letters.size(), 5u);
    EXPECT_EQ(text.letters[1].style.color, Color::Hex(0x00FF00, 128.0f / 255));
    EXPECT_FLOAT_EQ(text.letters[1].style.scale, 0.88f);
    EXPECT_EQ(text.letters[2].style.color, Color::Hex(0xFF0000));
    EXPECT_TRUE(text.letters[2].style.struck);
    EXPECT_EQ(text.letters[2].style.scale, 2);
    EXPECT_FALSE(text.letters[3].style.color);
    EXPECT_EQ(text.icons, (std::vector<std::string>{"star", "gold"}));
}

TEST(TextTest, WrapsThenShrinksAndSplitsWordsLast) {
    // Width of one character as a fraction of the font size, so n characters fill 400 at size 400
    // / (n * letter).
    constexpr float letter = 0.5f + Font::weight;
    struct Case {
        Text::Config config;
        Vector2 box;
        int lines;
        float size;
    };
    // Spaces between digit groups do not break a line, but a hyphen may. Forty letters on one line
    // would need a size below 45, so that word is split at 45 instead. Two forced lines of 1.2
    // times the size fit a height of 120 at 50.
    const Case cases[] = {
        {{.text = "one two three"}, {400, 300}, 2, 100},
        {{.text = "12 500 000"}, {400, 300}, 1, 400 / (10 * letter)},
        {{.text = "well-known"}, {400, 300}, 2, 100},
        {{.text = "one two three"}, {400, 120}, 1, 400 / (13 * letter)},
        {{.text = "one two three", .wrap = false}, {400, 300}, 1, 400 / (13 * letter)},
        {{.text = "one two three", .shrink = false}, {400, 50}, 2, 100},
        {{.text = "unbreakable"}, {400, 300}, 1, 400 / (11 * letter)},
        {{.text = std::string(40, 'x')}, {400, 300}, 3, 45},
        {{.text = "a<br>b"}, {400, 120}, 2, 50},
        {{.text = "a<br>b", .literal = true}, {400, 120}, 1, 100},
    };
    CanvasStage stage;
    for (auto [config, box, lines, size] : cases) {
        config.size = 100;
        auto& text = stage.canvas.AddChild("Text", {.size = box}).Add<Text>(config);
        EXPECT_EQ(text.LineCount(), lines) << config.text;
        EXPECT_NEAR(text.ShownFontSize(), size, 0.3f) << config.text;
    }
}

TEST(TextTest, ADistanceFieldHasItsEdgeWhereTheLetterHas) {
    FakeTypeface typeface;
    const DistanceField field = MakeDistanceField(typeface.Draw('x'));
    // Values are stored row by row; this is the start of the middle row. The outline lies between
    // the last margin texel and the first one after it, so their mean is about half of 255.
    const std::uint8_t* row = &field.values[field.size.y / 2 * field.size.x];
    EXPECT_LT(row[0], 10);
    EXPECT_NEAR((row[DistanceField::margin - 1] + row[DistanceField::margin]) / 2.0, 127.5, 1);
    EXPECT_GT(row[field.size.x / 2], 200);
}

}  // namespace
}  // namespace brinvale
