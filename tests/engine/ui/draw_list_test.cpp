#include "engine/ui/drawing/draw_list.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/canvas_stage.h"

#include <gtest/gtest.h>

namespace brinvale {
namespace {

struct OnePage : PictureStore {
    Picture Place(const TexturePtr&, Look, float) override { return {1, {{0, 0}, {1, 1}}}; }
    Picture Place(const DistanceField&) override { return {1}; }
    Picture White() override { return {.page = 1, .opaque = true}; }
};

struct DrawListTest : testing::Test, CanvasStage {
    float PaintedArea() {
        list.Build(engine, pictures, 1);
        float area = 0;
        for (std::size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](int n) { return list.vertices[list.indices[i + n]].position; };
            area += std::abs(determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0))));
        }
        return area / 2;
    }

    OnePage pictures;
    DrawList list;
};

TEST_F(DrawListTest, FitsSlicesAndFillsPaintTheirShare) {
    const auto sprite = MakeSprite("wide", std::make_shared<Texture>(Texture{80, 40}));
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
        image.SetEnabled(false);
    }
}

TEST_F(DrawListTest, AMaskedListIsOneBatchOfOnlyWhatShows) {
    SceneObject& window = AddBox(canvas, "Window", {{0, 0}, {300, 250}});
    window.Add<Mask>();
    for (float y = 0; y < 2000; y += 100)
        AddBox(window, "Row", {{0, y}, {400, y + 100}}).Add<Image>();
    EXPECT_NEAR(PaintedArea(), 300 * 250, 1);

    window.Child(1).Add<Text>({.text = "Row", .outline = colors::black});
    PaintedArea();
    EXPECT_EQ(list.batches.size(), 1u);

    window.Add<CanvasGroup>({.alpha = 0});
    EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(DrawListTest, NothingIsDrawnBeneathAnOpaqueScreen) {
    AddBox(canvas, "Beneath", {{0, 0}, {100, 100}}).Add<Image>();
    auto& cover = canvas.AddChild("Cover", Placement::Fill()).Add<Image>();
    EXPECT_NEAR(PaintedArea(), 1000 * 2000, 1);
    EXPECT_TRUE(list.hidesWorld);

    cover.SetAlpha(0.9f);
    EXPECT_NEAR(PaintedArea(), 1000 * 2000 + 100 * 100, 1);
    EXPECT_FALSE(list.hidesWorld);
}

}  // namespace
}  // namespace brinvale
