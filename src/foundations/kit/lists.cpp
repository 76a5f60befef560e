/*
 * Builds scrolling lists, scrolling grids and tab strips. Both scrollers share ScrollArea, which
 * makes the view, the content and the bar, and then add their own layout to the content. A fitter
 * on the content turns the layout's height into the scrolling height.
 */
#include "foundations/kit/lists.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/grid_layout.h"
#include "foundations/kit/indicators.h"
#include "foundations/popups/ui_animations.h"

namespace brinvale::ui {
namespace {

/// Its columns share the width, however few of them are filled.
class EvenGrid : public GridLayout {
public:
    using GridLayout::GridLayout;

private:
    // With a width of 1000, a spacing of 20 and 3 columns, each cell is (1000 - 40) / 3 = 320
    // wide. Side padding is not subtracted, so the grid must have none, and the column count must
    // be at least 1.
    Vector2 PlacedCellSize(glm::ivec2, int) const override {
        const auto columns = static_cast<float>(ConstraintCount());
        return {(Size().x - Spacing().x * (columns - 1)) / columns, CellSize().y};
    }
};

ScrollWidget ScrollArea(SceneObject& parent, const Placement& placement, float sideMargin) {
    SceneObject& area = parent.AddChild("List", placement);
    SceneObject& content =
        area.AddChild("Content", Placement::Top(0, Insets::Symmetric(sideMargin, 0)));
    auto& view = area.Add<ScrollView>({.content = content});
    content.Add<ContentFitter>({.height = true});

    // A child of the area rather than of the content, so it stays put while the content scrolls.
    SceneObject& bar =
        area.AddChild("ScrollBar", Placement::Right(12, {0, theme::gap, 6, theme::gap}));
    SceneObject& handle =
        Panel(bar, "Handle", theme::pill, Placement::Fill(), theme::deepSea.WithAlpha(0.35f));
    bar.Add<ScrollBar>({.view = view, .handle = handle});
    return {area, view, content, bar};
}

}  // namespace

ScrollWidget ScrollList(SceneObject& parent, const Placement& placement,
                        LinearLayout::Config layout) {
    const ScrollWidget list = ScrollArea(parent, placement, 0);
    // Overrides the caller's value, since rows here are as wide as the list.
    layout.stretch = true;
    list.content.Add<VerticalLayout>(layout);
    return list;
}

ScrollWidget ScrollGrid(SceneObject& parent, int columns, float cellHeight,
                        const Placement& placement) {
    // The side margin goes to the content's placement and not to the grid's padding, which
    // EvenGrid leaves out of its sum.
    const ScrollWidget grid = ScrollArea(parent, placement, theme::gap);
    grid.content.Add<EvenGrid>(GridLayout::Config{
        .padding = Insets::Symmetric(0, theme::gap),
        .cellSize = {0, cellHeight},
        .spacing = Vector2(theme::gap),
        .alignment = anchors::topLeft,
        .constraint = GridLayout::Constraint::FixedColumnCount,
        .constraintCount = columns,
    });
    return grid;
}

SceneObject& TabBar(SceneObject& parent) {
    // No padding at the foot, so the tabs stand on the strip's lower edge.
    SceneObject& bar =
        Row(parent, "Tabs", Placement::Top(tabBarHeight),
            {.padding = {14, 16, 14, 0}, .spacing = 10, .stretch = true, .equalShares = true});
    bar.Add<Image>({.color = Color::Hex(0x0A3554)});
    return bar;
}

TabWidget Tab(SceneObject& bar, std::string name, std::string_view icon) {
    constexpr Insets corners{44, 44, 44, 0};
    SceneObject& tab = bar.AddChild(std::move(name), Sized(0, 0));
    // Both backs are made, and the holder of the widget shows one at a time. The active one
    // reaches 1 below the tab, and the inactive one starts 12 lower at the top, so the chosen tab
    // stands taller.
    const TabWidget widget{
        Pressable(tab),
        Panel(tab, "Active", {"ui/tab_active", corners}, Placement::Fill({.bottom = -1})),
        Panel(tab, "Inactive", {"ui/tab_inactive", corners}, Placement::Fill({.top = 12})),
        Badge(tab).object};
    // Made last, then moved to index 2: above both backs and below the notification mark.
    Icon(tab, icon, Placement::Fill({8, 20, 8, 8})).Object().SetSiblingIndex(2);
    widget.animations.settings.muteButton = true;
    widget.activeBG.SetActive(false);
    widget.notificationMark.SetActive(false);
    return widget;
}

}  // namespace brinvale::ui
