#include "platform/canvas/atlas.h"

#include "engine/graphics/texture.h"
#include "engine/ui/text/distance_field.h"
#include "platform/window/window.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <deque>

namespace brinvale {
namespace {

// Seven of these fill a shelf and need a second one.
DistanceField Letter() {
    const glm::ivec2 size{300, 200};
    return {.size = size, .values = std::vector<std::uint8_t>(size_t(size.x) * size.y, 200)};
}

/// The red of a page's pixel at `uv`, read back from the GPU.
int PixelAt(unsigned page, glm::ivec2 size, Vector2 uv) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page, 0);
    const glm::ivec2 at = uv * Vector2(size);
    std::array<std::uint8_t, 4> rgba{};
    glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return rgba[0];
}

/// A white column too tall to share the page.
TexturePtr TallPicture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 500, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0xffffffff);
    std::string png(size_t{64} << 10, '\0');
    SDL_RWops* file = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    IMG_SavePNG_RW(surface, file, 0);
    png.resize(static_cast<size_t>(SDL_RWtell(file)));
    SDL_RWclose(file);
    SDL_FreeSurface(surface);
    return Texture::FromPng(std::move(png));
}

bool IsTexture(unsigned page) {
    return glIsTexture(page) == GL_TRUE;
}

TEST(AtlasTest, ALargePictureGivesItsOwnPageBackOnceItIsNoLongerDrawn) {
    const Window window{{.size = {40, 40}, .headless = true}};
    Atlas atlas;
    const TexturePtr backdrop = TallPicture();
    ASSERT_TRUE(backdrop);
    const unsigned shared = atlas.White().page;
    const unsigned own = atlas.Place(backdrop, {}, 1).page;
    EXPECT_NE(own, shared);
    // Drawn in every frame, it keeps its page.
    for (int frame = 0; frame < 300; ++frame) {
        atlas.Tidy();
        EXPECT_EQ(atlas.Place(backdrop, {}, 1).page, own);
    }
    // Left out for a few frames, it keeps it too; for some seconds, it gives it back.
    for (int frame = 0; frame < 10; ++frame) atlas.Tidy();
    EXPECT_EQ(atlas.Place(backdrop, {}, 1).page, own);
    for (int frame = 0; frame < 300; ++frame) atlas.Tidy();
    EXPECT_FALSE(IsTexture(own));
    const unsigned again = atlas.Place(backdrop, {}, 1).page;
    EXPECT_TRUE(IsTexture(again));
    EXPECT_NE(again, shared);
}

TEST(AtlasTest, APageThatFillsUpGrowsAndKeepsWhatItHolds) {
    const Window window{{.size = {40, 40}, .headless = true}};
    Atlas atlas;
    std::deque<DistanceField> letters(7, Letter());
    const auto pages = [&] {
        std::vector<unsigned> placed;
        for (const DistanceField& letter : letters) placed.push_back(atlas.Place(letter).page);
        return placed;
    };

    const std::vector<unsigned> before = pages();
    const unsigned own = before.back();
    EXPECT_NE(own, before.front()) << "the seventh letter did not fit, so it had its own page";
    const Rect first = atlas.Place(letters.front()).uv;
    atlas.Tidy();
    const unsigned shared = atlas.Place(letters.front()).page;
    // The page is twice as tall: what it held keeps its pixels, at half its height in the page.
    const Rect moved = atlas.Place(letters.front()).uv;
    EXPECT_EQ(moved.min, first.min * Vector2(1, 0.5f));
    EXPECT_EQ(moved.max, first.max * Vector2(1, 0.5f));
    EXPECT_EQ(PixelAt(shared, {2048, 512}, (moved.min + moved.max) / 2.0f), 200);
    letters.push_back(Letter());
    for (int frame = 0; frame < 3; ++frame) {
        const std::vector<unsigned> placed = pages();
        for (size_t i = 0; i + 2 < placed.size(); ++i) EXPECT_EQ(placed[i], shared);
        EXPECT_EQ(placed[placed.size() - 2], own) << "frame " << frame;
        EXPECT_EQ(placed.back(), shared) << "a new letter fits in the taller page";
        atlas.Tidy();
    }
    // Those placed last stay where they are until the page fills again.
    const Rect uv = atlas.Place(letters.back()).uv;
    EXPECT_LE(std::max({uv.min.x, uv.min.y, uv.max.x, uv.max.y}), 1);
    atlas.Tidy();
    EXPECT_EQ(atlas.Place(letters.back()).uv.min, uv.min);
}

}  // namespace
}  // namespace brinvale
