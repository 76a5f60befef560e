#include "platform/canvas/atlas.h"

#include "engine/ui/text/distance_field.h"
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <deque>

namespace brinvale {
namespace {

// Seven of these fill a shelf and need a second one.
DistanceField Letter() {
    const glm::ivec2 size{300, 200};
    return {.size = size, .values = std::vector<std::uint8_t>(size_t(size.x) * size.y, 200)};
}

TEST(AtlasTest, APageThatFillsUpGrowsAndThenHoldsWhatDidNotFit) {
    const Window window{{.size = {40, 40}, .headless = true}};
    Atlas atlas;
    std::deque<DistanceField> letters(7, Letter());
    const auto pages = [&] {
        std::vector<unsigned> placed;
        for (const DistanceField& letter : letters) placed.push_back(atlas.Place(letter).page);
        return placed;
    };

    const std::vector<unsigned> before = pages();
    const unsigned shared = before.front();
    EXPECT_NE(before.back(), shared) << "the seventh letter did not fit, so it had its own page";
    for (int frame = 0; frame < 3; ++frame) {
        atlas.Tidy();
        for (const unsigned page : pages()) EXPECT_EQ(page, shared) << "frame " << frame;
    }
    // Those placed last stay where they are until the page fills again.
    const Rect uv = atlas.Place(letters.back()).uv;
    EXPECT_LE(std::max({uv.min.x, uv.min.y, uv.max.x, uv.max.y}), 1);
    atlas.Tidy();
    EXPECT_EQ(atlas.Place(letters.back()).uv.min, uv.min);
}

}  // namespace
}  // namespace brinvale
