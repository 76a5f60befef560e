/*
 * Checks that the typeface draws Greek and Cyrillic letters from the same font that the fixture
 * opens directly through SDL_ttf. Each letter has to be provided by that font, cover some area,
 * look unlike a missing letter and advance by the same distance in both.
 */
#include "platform/canvas/sdl_typeface.h"

#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <memory>

namespace brinvale {
namespace {

const std::string fonts = CLIENT_CONTENT "/fonts/";

using FontFile = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct Lettering : testing::Test {
    Lettering() { TTF_Init(); }
    ~Lettering() override {
        // Members are destroyed after this body, so the font is closed here, while SDL_ttf is
        // still running.
        kit.reset();
        TTF_Quit();
    }

    SdlTypeface typeface{CLIENT_CONTENT};
    FontFile kit{TTF_OpenFont((fonts + "Comfortaa-Bold.ttf").c_str(), Typeface::pixelsPerEm),
                 TTF_CloseFont};
};

TEST_F(Lettering, GreekAndCyrillicAreDrawnFromTheKitsOwnFontAndNeverAsBoxes) {
    ASSERT_TRUE(kit);
    // Hinting can change an advance, and the advances are compared exactly below.
    TTF_SetFontHinting(kit.get(), TTF_HINTING_NONE);
    // No font has a private-use letter, so this is how a missing one looks.
    const GlyphCoverage missing = typeface.Draw(U'\uE000');
    const std::u32string_view texts[] = {
        U"ΞΕΣΚΕΠΆΖΩ ΤΗΝ ΨΥΧΟΦΘΌΡΑ ΒΔΕΛΥΓΜΊΑ ξεσκεπάζω την ψυχοφθόρα βδελυγμία ΪΫϊϋΐΰ",
        U"СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ МЯГКИХ ФРАНЦУЗСКИХ БУЛОК, ДА ВЫПЕЙ ЧАЮ "
        U"съешь же ещё этих мягких французских булок, да выпей чаю ЇїЄєІіҐґЎў",
    };
    for (const std::u32string_view text : texts) {
        for (const char32_t letter : text) {
            // A space has no ink, so it would fail the check on area.
            if (letter == U' ' || letter == U',') continue;
            const auto name = testing::Message() << "U+" << std::hex << std::uppercase
                                                 << static_cast<std::uint32_t>(letter);
            EXPECT_TRUE(TTF_GlyphIsProvided32(kit.get(), letter)) << name;

            const GlyphCoverage glyph = typeface.Draw(letter);
            EXPECT_GT(glyph.width * glyph.height, 0) << name;
            EXPECT_NE(glyph.values, missing.values) << name;

            int advance = 0;
            TTF_GlyphMetrics32(kit.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
            EXPECT_GT(advance, 0) << name;
            // The font is opened at pixelsPerEm, so dividing its advance in pixels by that gives
            // ems.
            EXPECT_EQ(typeface.Advance(letter), static_cast<float>(advance) / Typeface::pixelsPerEm)
                << name;
        }
    }
}

}  // namespace
}  // namespace brinvale
