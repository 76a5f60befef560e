/*
 * Builds draw lists from small canvases and checks how much they paint, how many batches they need
 * and when their fingerprint changes. The pictures all sit on one stand-alone page, so the choice
 * of page cannot split a batch. PaintedArea rebuilds the list and adds up its triangles, which
 * turns fitting, masking and hiding into plain numbers.
 */
#include "engine/ui/drawing/draw_list.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/text.h"
#include "support/canvas_stage.h"

#include <gtest/gtest.h>

namespace brinvale {
namespace {

// Puts each picture on page 1 without packing or loading anything. White is marked opaque, which
// the test of hidden layers relies on.
struct OnePage : PictureStore {
    Picture Place(const TexturePtr&, Look, float) override { return {1, {{0, 0}, {1, 1}}}; }
    Picture Place(const DistanceField&) override { return {1}; }
    Picture White() override { return {.page = 1, .opaque = true}; }
};

struct DrawListTest : testing::Test, CanvasStage {
    // Rebuilds the list first, so the caller may read the other fields of the list afterwards.
    // Overlapping elements are counted once each, not once for the spot they share.
    float PaintedArea() {
        list.Build(engine, pictures, 1);
        float area = 0;
        for (std::size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](int n) { return list.vertices[list.indices[i + n]].position; };
            // The determinant of two sides is twice a triangle's area, hence the halving at the
            // end. The absolute value makes the winding irrelevant.
            area += std::abs(determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0))));
        }
        return area / 2;
    }

    OnePage pictures;
    DrawList list;
};

TEST_F(DrawListTest, FitsSlicesAndFillsPaintTheirShare) {
    const auto sprite = MakeSprite("wide", std::make_shared<Texture>(Texture{80, 40}));
    // The sprite is twice as wide as high, so Contain paints 100 by 50 in the square box, or half.
    // Borders of 16 at scale 10 would need 160 a side and must shrink to fit. Round fills use
    // eighths of a turn, for which a square's area share equals the share of the turn.
    const std::pair<Image::Config, float> cases[] = {
        {{.sprite = sprite, .fit = Image::Fit::Contain}, 0.5f},
        {{.sprite = sprite, .fit = Image::Fit::Cover}, 1},
        {{.sprite = sprite, .border = Insets::All(16), .borderScale = 10}, 1},
        {{.sprite = sprite, .border = Insets::All(16), .fillAmount = 0.3f}, 0.3f},
        {{.fill = Image::Fill::FromTop, .fillAmount = 0.1f}, 0.1f},
        {{.fill = Image::Fill::Clockwise, .fillAmount = 0.125f}, 0.125f},
        {{.fill = Image::Fill::Anticlockwise, .fillAmount = 0.875f}, 0.875f},
        {{.color = colors::clear}, 0},
    };
    for (const auto& [config, share] : cases) {
        auto& image = AddBox(canvas, "Image", {{0, 0}, {100, 100}}).Add<Image>(config);
        EXPECT_NEAR(PaintedArea(), share * 100 * 100, 1);
        // Takes this image out of the area measured for the next case.
        image.SetEnabled(false);
    }
}

TEST_F(DrawListTest, AMaskedListIsOneBatchOfOnlyWhatShows) {
    SceneObject& window = AddBox(canvas, "Window", {{0, 0}, {300, 250}});
    window.Add<Mask>();
    for (float y = 0; y < 2000; y += 100)
        AddBox(window, "Row", {{0, y}, {400, y + 100}}).Add<Image>();
    // Twenty rows of 400 by 100 are cut to the window: two whole rows and half of a third, each
    // 300 wide, make 75,000.
    EXPECT_NEAR(PaintedArea(), 300 * 250, 1);

    // Outlined text between images still fits into the one batch.
    window.Child(1).Add<Text>({.text = "Row", .outline = colors::black});
    PaintedArea();
    EXPECT_EQ(list.batches.size(), 1u);

    window.Add<CanvasGroup>({.alpha = 0});
    EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(DrawListTest, NothingIsDrawnBeneathAnOpaqueScreen) {
    AddBox(canvas, "Beneath", {{0, 0}, {100, 100}}).Add<Image>();
    auto& cover = canvas.AddChild("Cover", Placement::Fill()).Add<Image>();
    // The full-screen opaque image leaves the box below it out of the list, so the area is the
    // screen's 2,000,000 and no more.
    EXPECT_NEAR(PaintedArea(), 1000 * 2000, 1);
    EXPECT_TRUE(list.hidesWorld);

    // Once it can be seen through, the box returns and adds its 10,000, and the world must be
    // drawn again.
    cover.SetAlpha(0.9f);
    EXPECT_NEAR(PaintedArea(), 1000 * 2000 + 100 * 100, 1);
    EXPECT_FALSE(list.hidesWorld);
}

TEST_F(DrawListTest, TheFingerprintChangesWithWhatShowsButNotWithEndlessLoops) {
    SceneObject& box = AddBox(canvas, "Box", {{0, 0}, {100, 100}});
    auto& image = box.Add<Image>();
    box.Add<ShineEffect>(ShineEffect::Config{.repeatAfter = 0.5f});
    SceneObject& pulse = AddBox(canvas, "Pulse", {{200, 0}, {300, 100}});
    pulse.Add<Image>();
    pulse.Add<Animator>().AddState({
        .name = "pulse",
        .clip = {.tracks = {{property::Scale(pulse), Curve::Linear({{0, 1}, {1, 1.5f}})}},
                 .loop = true},
    });
    const auto fingerprint = [&] {
        list.Build(engine, pictures, 1);
        return list.fingerprint;
    };

    // Lets the new components start without moving time on, so the first fingerprint is of a
    // settled canvas.
    RunFrame(0);
    const std::uint64_t still = fingerprint();
    // Forty frames of 0.05 s are two seconds: two turns of the pulse and time for the shine to
    // repeat. The fingerprint must not move in any of them.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrame(0.05f);
        EXPECT_EQ(fingerprint(), still) << "frame " << frame;
    }

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a colour", [&] { image.SetAlpha(0.5f); }},
        {"a place",
         [&] {
             box.Frame().Place(Placement::Between({0, 0}, {0.2f, 0.2f}));
         }},
        {"a new element",
         [&] {
             AddBox(canvas, "New", {{500, 500}, {600, 600}}).Add<Image>();
         }},
        {"an element gone", [&] { box.SetActive(false); }},
        {"the loop stopped", [&] { pulse.Find<Animator>()->SetEnabled(false); }},
    };
    for (const auto& [change, make] : changes) {
        // Taken anew for each case, because the changes pile up on the same canvas.
        const std::uint64_t before = fingerprint();
        make();
        // A frame of zero length applies the change without any animation advancing, so a new
        // fingerprint comes from the change alone.
        RunFrame(0);
        EXPECT_NE(fingerprint(), before) << change;
    }
}

}  // namespace
}  // namespace brinvale
