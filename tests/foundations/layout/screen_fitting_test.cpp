/*
 * Places fitting components on a simulated canvas, runs frames and compares the resulting
 * rectangles, paddings and offsets. Rectangles are given as lower left and upper right corner,
 * with y growing upwards. Some results, such as whether a touch began over the interface, come
 * back through shared variables.
 */
#include "foundations/layout/screen_fitting.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/camera.h"
#include "foundations/layout/autoexpand_grid_layout_group.h"
#include "foundations/layout/camera_fitting.h"
#include "foundations/layout/keyboard_space.h"
#include "foundations/layout/screen_variables.h"
#include "support/canvas_stage.h"

#include <gtest/gtest.h>

namespace brinvale {
namespace {

TEST(ScreenFittingTest, ElementsAndCamerasFitTheScreen) {
    FloatVariable bottom;
    CanvasStage stage(2);
    SceneObject& safe = stage.canvas.AddChild("Safe", Placement::Fill());
    // With just the top edge left free to move, the inset of 100 applies there alone and the safe
    // area ends at 1900 of 2000.
    safe.Add<SafeAreaScaller>({.covered = Insets::All(100),
                               .allowHorizontalMin = false,
                               .allowHorizontalMax = false,
                               .allowVerticalMin = false});
    SceneObject& bar = safe.AddChild("Bar", Placement::Top(50));
    bar.Add<RectTransformScriptablePositionsReference>(bottom);
    SceneObject& cover = bar.AddChild("Cover", Placement{});
    cover.Add<FitScreenWidthAndHeight>();
    auto& camera = stage.scene.AddChild("Camera").Add<Camera>();
    camera.Object().Add<OrtographicCameraSizeAdaptWithAspectRatio>();
    stage.RunFrame();

    EXPECT_EQ(ScreenRectOf(safe), (Rect{{0, 0}, {1000, 1900}}));
    // The cover fills the screen although it sits inside the bar and the smaller safe area.
    EXPECT_EQ(ScreenRectOf(cover), (Rect{{0, 0}, {1000, 2000}}));
    EXPECT_NEAR(bottom.Value, 200, 0.01f);
    EXPECT_EQ(camera.orthographicSize, 36);
}

TEST(ScreenFittingTest, PaddingHoldsTheEndsOfItsCurve) {
    CanvasStage stage;
    auto& column = stage.canvas.Add<VerticalLayout>({.padding = Insets::All(7)});
    for (const auto& [aspectScale, padding] : {std::pair(0.9f, 10.0f), std::pair(2.0f, 80.0f)}) {
        // The results are the end values of the curve with the fraction dropped, 10.9 giving 10
        // and not 11. The other three sides keep their 7.
        stage.canvas.Add<SetPaddingWithAspectVariation>(
            {.gridbottomSpacingCurve = Curve::Linear({{0, 10.9f}, {1, 80.9f}}),
             .aspectRatioScalereference = aspectScale,
             .verticalLayout = column,
             .setBottomPading = true});
        stage.RunFrame();
        EXPECT_EQ(column.Padding(), (Insets{7, 7, 7, padding}));
    }
}

TEST(ScreenFittingTest, AnExpandingGridSharesItsRectangle) {
    CanvasStage stage;
    SceneObject& grid = stage.AddBox(stage.canvas, "Grid", {{0, 0}, {920, 600}});
    grid.Add<AutoexpandGridLayoutGroup>(
        {.grid = {.spacing = {10, 20},
                  .alignment = anchors::topLeft,
                  .constraint = GridLayout::Constraint::FixedColumnCount,
                  .constraintCount = 3}});
    grid.AddChild("Cell", Placement{});
    stage.RunFrame();
    // A lone cell gets the full width, not a third of it.
    EXPECT_EQ(ScreenRectOf(grid.Child(0)), (Rect{{0, 400}, {920, 600}}));

    for (int i = 0; i < 4; ++i) grid.AddChild("Cell", Placement{});
    stage.RunFrame();
    // Five cells make three columns and two rows: (920 - 2 * 10) / 3 = 300 wide and (600 - 20) / 2
    // = 290 high. The fifth is second in the lower row, so its x starts at 300 + 10.
    EXPECT_EQ(ScreenRectOf(grid.Child(4)), (Rect{{310, 0}, {610, 290}}));
}

TEST(ScreenFittingTest, APanelComesBackFromTheKeyboardButAListStays) {
    CanvasStage stage(2);
    SceneObject& view = stage.canvas.AddChild("View", Placement::Fill());
    auto& list = view.Add<ScrollView>({.content = view.AddChild("Content", Placement::Top(5000))});
    auto& listMover = view.Add<KeyboardSpaceForScrollRect>({list, 0.25f});
    auto& panelMover = view.Add<MoveUpWhenInput>(0.25f);
    listMover.MoveUp();
    panelMover.MoveUp();
    stage.RunFor(0.6f);
    EXPECT_FALSE(list.IsEnabled());
    EXPECT_EQ(view.Frame().AnchoredPosition().y, 500);

    listMover.MoveDown();
    panelMover.MoveDown();
    stage.RunFor(0.4f);
    EXPECT_TRUE(list.IsEnabled());
    // The list is enabled again but its content keeps the offset, while the panel returns to 0.
    EXPECT_EQ(list.Content().Frame().AnchoredPosition().y, 250);
    EXPECT_EQ(view.Frame().AnchoredPosition().y, 0);
}

TEST(ScreenFittingTest, OnlyWhereATouchBeginsCountsAsOverTheInterface) {
    BoolVariable isOverUI;
    CanvasStage stage;
    stage.canvas.Add<IsRaycastOverUI>(isOverUI);
    stage.AddBox(stage.canvas, "Panel", {{0, 0}, {100, 100}}).Add<TouchArea>();
    SceneObject& sheet = stage.canvas.AddChild("Sheet", Placement::Fill());
    sheet.Add<TouchArea>();
    // The sheet covers the whole canvas, the panel included, so it would count everywhere if its
    // layer were not ignored.
    sheet.layer = IsRaycastOverUI::ignoreRaycastLayer;

    stage.Press({50, 50});
    stage.MoveTo({500, 500});
    stage.Release();
    // The press began on the panel; dragging off it and letting go elsewhere do not change the
    // answer.
    EXPECT_TRUE(isOverUI.Value);
    stage.Tap({500, 500});
    EXPECT_FALSE(isOverUI.Value);
}

}  // namespace
}  // namespace brinvale
