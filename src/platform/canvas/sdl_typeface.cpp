/*
 * Measures and draws letters with SDL_ttf, from font files tried in order. Advance and Kerning
 * divide font pixels by pixelsPerEm and so answer in ems, while Draw gives its size and offsets in
 * font pixels. Draw crops the rendered letter to its ink and then works out where that crop lies
 * from the pen and the baseline.
 */
#include "platform/canvas/sdl_typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace brinvale {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The pitch is in bytes and may exceed the width's four bytes a pixel, so the row is found in
// bytes before it is read as pixels. Blended surfaces are ARGB, with alpha in the top byte.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

// Without ink, the starting values give a width of -1 - w + 1 = -w, which SDL_RectEmpty reports as
// empty.
SDL_Rect InkedArea(const SDL_Surface& surface) {
    SDL_Point min{surface.w, surface.h};
    SDL_Point max{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x), std::max(max.y, y)};
        }
    }
    return {min.x, min.y, max.x - min.x + 1, max.y - min.y + 1};
}

/// Shortens the stroke above a mark's dot. Thickened as drawn, the two would join and "!" read "l".
void LiftOffDot(GlyphCoverage& mark) {
    constexpr int lift = Typeface::pixelsPerEm / 11;
    const auto row = [&mark](int y) {
        return std::span(mark.values).subspan(y * mark.width, mark.width);
    };
    int strokeHeight = 0;
    while (strokeHeight < mark.height && std::ranges::max(row(strokeHeight)) > 0) ++strokeHeight;
    // No blank row means no dot below, and a stroke no taller than the lift would make the divisor
    // below zero or negative.
    if (strokeHeight == mark.height || strokeHeight <= lift) return;

    for (int y = 1; y < strokeHeight; ++y) {
        // With a stroke of 44 rows and a lift of 4, row 20 takes row 22, and rows 40 to 43 take
        // row 44, the blank one under the stroke. Sources lie at or below their targets, so going
        // down reads rows not yet overwritten.
        const int from = std::min(y * strokeHeight / (strokeHeight - lift), strokeHeight);
        if (from != y) std::ranges::copy(row(from), row(y).begin());
    }
}

}  // namespace

class SdlTypeface::FontFile {
public:
    explicit FontFile(const std::string& path) {
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        font = TTF_OpenFont(path.c_str(), pixelsPerEm);
        if (!font) {
            // The destructor does not run when the constructor throws, so the counted TTF_Init is
            // undone here.
            TTF_Quit();
            throw std::runtime_error("Cannot read the font " + path);
        }
        // Hinting would bend the outlines to a pixel grid that they are never shown on.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~FontFile() {
        TTF_CloseFont(font);
        TTF_Quit();
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    TTF_Font* font = nullptr;
};

SdlTypeface::SdlTypeface(const std::string& contentFolder) {
    for (const char* name : {"/fonts/Comfortaa-Bold.ttf", "/fonts/DejaVuSans-Bold.ttf"}) {
        files.push_back(std::make_unique<FontFile>(contentFolder + name));
    }
}

SdlTypeface::~SdlTypeface() = default;

const SdlTypeface::FontFile& SdlTypeface::FileWith(char32_t letter) const {
    for (const auto& file : files) {
        if (TTF_GlyphIsProvided32(file->font, letter)) return *file;
    }
    // A letter that no file has is left to the last font, which draws its own sign for a missing
    // glyph.
    return *files.back();
}

float SdlTypeface::Advance(char32_t letter) {
    int advance = 0;
    TTF_GlyphMetrics32(FileWith(letter).font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / pixelsPerEm;
}

float SdlTypeface::Kerning(char32_t previous, char32_t letter) {
    const FontFile& file = FileWith(letter);
    // Kerning pairs exist within one font, so letters from different files get none.
    if (&file != &FileWith(previous)) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(file.font, previous, letter)) /
           pixelsPerEm;
}

GlyphCoverage SdlTypeface::Draw(char32_t letter) {
    TTF_Font* font = FileWith(letter).font;
    const Surface surface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}),
                          SDL_FreeSurface);
    if (!surface) return {};
    const SDL_Rect ink = InkedArea(*surface);
    if (SDL_RectEmpty(&ink)) return {};

    // The surface starts at the pen and the font's ascent, unless the letter sticks out there.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    // With an ascent of 90 and ink from surface row 20, the top lies 70 above the baseline. A left
    // bearing of -3 moves the surface's start to -3, while a positive one already shows in ink.x.
    GlyphCoverage glyph{.width = ink.w,
                        .height = ink.h,
                        .left = std::min(left, 0) + ink.x,
                        .top = std::max(top, TTF_FontAscent(font)) - ink.y};
    glyph.values.reserve(ink.w * ink.h);
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x) glyph.values.push_back(AlphaAt(*surface, x, y));
    }
    // Needs the cropped glyph: a blank row on top would count as a stroke of no height.
    if (letter == '!' || letter == '?') LiftOffDot(glyph);
    return glyph;
}

}  // namespace brinvale
