/*
 * Checks where rows, columns, grids and fitters put their children, using exact rectangles on a
 * canvas whose y axis points up. Each test builds a small tree, mostly under one shared box of
 * 1000 by 400, runs a frame so that the layouts take effect, and then reads screen rectangles or
 * frame sizes. Several tests then change one thing and run another frame to see what moves and
 * what stays.
 */
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/text.h"
#include "support/canvas_stage.h"

#include <gtest/gtest.h>

namespace brinvale {
namespace {

struct LayoutTest : testing::Test, CanvasStage {
    SceneObject& Item(SceneObject& parent, Vector2 size) {
        return parent.AddChild("Item", {.size = size});
    }

    // Set up anew for every test; the CanvasStage base is constructed first, so the canvas already
    // exists here.
    SceneObject& box = AddBox(canvas, "Box", {{0, 0}, {1000, 400}});
};

TEST_F(LayoutTest, RowSharesSpareRoomByWeightAndFollowsItsChildren) {
    // The padding leaves 980 across. Two gaps of 20 and the fixed 140 leave 800, which the weights
    // 1 and 3 split into 200 and 600; the width of 5 given to both weighted items adds nothing.
    box.Add<HorizontalLayout>({.padding = Insets::All(10), .spacing = 20});
    SceneObject& fixed = Item(box, {140, 100});
    SceneObject& narrow = Item(box, {5, 50});
    narrow.Add<LayoutElement>({.flexibleWidth = 1});
    SceneObject& wide = Item(box, {5, 50});
    wide.Add<LayoutElement>({.flexibleWidth = 3, .flexibleHeight = 1});
    // An ignored child keeps its own rectangle and costs the row neither width nor a gap.
    SceneObject& badge = AddBox(box, "Badge", {{1, 2}, {3, 4}});
    badge.Add<LayoutElement>({.ignore = true});
    RunFrame();
    EXPECT_EQ(ScreenRectOf(fixed), (Rect{{10, 150}, {150, 250}}));
    EXPECT_EQ(ScreenRectOf(narrow), (Rect{{170, 175}, {370, 225}}));
    EXPECT_EQ(ScreenRectOf(wide), (Rect{{390, 10}, {990, 390}}));
    EXPECT_EQ(ScreenRectOf(badge), (Rect{{1, 2}, {3, 4}}));

    // An inactive child gives up its gap as well, so the wide item starts at 10 + 140 + 20 = 170.
    narrow.SetActive(false);
    RunFrame();
    EXPECT_EQ(ScreenRectOf(wide).min.x, 170);

    fixed.Frame().SetSize({240, 100});
    RunFrame();
    EXPECT_EQ(ScreenRectOf(wide).min.x, 270);
}

TEST_F(LayoutTest, TextGivesWayWhenARowIsShort) {
    box.Add<HorizontalLayout>();
    SceneObject& icon = Item(box, {200, 200});
    SceneObject& label = box.AddChild("Label");
    label.Add<Text>({.text = std::string(100, 'x'), .wrap = false});
    RunFrame();
    EXPECT_EQ(ScreenRectOf(icon), (Rect{{0, 100}, {200, 300}}));
    EXPECT_EQ(ScreenRectOf(label).max.x, 1000);
}

TEST_F(LayoutTest, NestedColumnsGrowWithTheirWrappedTextBeforeAnythingStarts) {
    // Keeps the height seen in OnStart. Reading the final height there, not the initial 0, shows
    // that sizes are settled before components start.
    struct Probe : Component {
        void OnStart() override { height = Object().Frame().Size().y; }
        float height = 0;
    };
    box.Add<VerticalLayout>({.padding = Insets::All(50), .stretch = true});
    box.Add<ContentFitter>({.height = true});
    auto& probe = box.Add<Probe>();
    SceneObject& inner = box.AddChild("Inner");
    inner.Add<VerticalLayout>({.spacing = 10, .stretch = true});
    Item(inner, {1, 70});
    auto& text = inner.AddChild("Text").Add<Text>({.text = "fishermen sportsmen", .size = 100});
    RunFrame();
    // The paddings give 100, the item of 70 and its gap give 80, and the text takes two lines of
    // 120 because it does not fit on one within the 900 between the paddings.
    EXPECT_NEAR(probe.height, 100 + 80 + 2 * 120, 0.01f);
    EXPECT_EQ(text.ShownFontSize(), 100);

    text.SetText("short");
    RunFrame();
    EXPECT_NEAR(box.Frame().Size().y, 100 + 80 + 120, 0.01f);
}

TEST_F(LayoutTest, AChangeElsewhereLeavesASlidingChildAlone) {
    box.Add<HorizontalLayout>();
    SceneObject& sliding = Item(box, {100, 100});
    SceneObject& other = AddBox(canvas, "Other", {{0, 500}, {500, 600}});
    other.Add<HorizontalLayout>();
    RunFrame();
    // A new layout of the box would pull this child back from -300, so adding an item to the other
    // row must not cause one.
    sliding.SetPosition({-300, 0, 0});
    Item(other, {10, 10});
    RunFrame();
    EXPECT_EQ(sliding.Position().x, -300);
}

TEST_F(LayoutTest, GridPlacesTheFifthChildByItsSettings) {
    using Grid = GridLayout;
    // Three cells of 300 with gaps of 10 take 920 of the 1000. Centred, they start at 50 + 40 =
    // 90, so the fifth child, second in the second row, lands at 90 + 310 = 400 with its top at
    // 400 - 110 = 290. The fixed-column cases set no count and get two columns.
    const std::pair<Grid::Config, Vector2> cases[] = {
        {{}, {400, 290}},
        {{.startCorner = Grid::Corner::LowerLeft}, {400, 400}},
        {{.startAxis = Grid::Axis::Vertical}, {555, 290}},
        {{.constraint = Grid::Constraint::FixedColumnCount}, {245, 180}},
        {{.startCorner = Grid::Corner::UpperRight,
          .constraint = Grid::Constraint::FixedColumnCount},
         {555, 180}},
    };
    for (auto [config, topLeft] : cases) {
        config.cellSize = {300, 100};
        config.spacing = {10, 10};
        SceneObject& grid = AddBox(canvas, "Grid", {{50, 0}, {1050, 400}});
        grid.Add<Grid>(config);
        for (int i = 0; i < 5; ++i) Item(grid, {1, 1});
        RunFrame();
        EXPECT_EQ(ScreenRectOf(grid.Child(4)),
                  (Rect{topLeft - Vector2(0, 100), topLeft + Vector2(300, 0)}));
    }
}

TEST_F(LayoutTest, AspectFittersFollowTheirParent) {
    SceneObject& inside = box.AddChild("Inside");
    // With ratio 2 in 1000 by 400, the height limits this one to 800 by 400, while covering the
    // parent takes the full width and so a height of 500.
    inside.Add<AspectFitter>({.ratio = 2});
    SceneObject& around = box.AddChild("Around");
    around.Add<AspectFitter>({.ratio = 2, .mode = AspectFitter::Mode::CoverParent});
    RunFrame();
    EXPECT_EQ(inside.Frame().Size(), Vector2(800, 400));
    EXPECT_EQ(around.Frame().Size(), Vector2(1000, 500));

    box.Frame().SetSize({200, 400});
    RunFrame();
    EXPECT_EQ(inside.Frame().Size(), Vector2(200, 100));
    EXPECT_EQ(around.Frame().Size(), Vector2(800, 400));
}

}  // namespace
}  // namespace brinvale
