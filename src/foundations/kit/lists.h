#pragma once

#include "engine/ui/scroll_view.h"
#include "foundations/kit/buttons.h"

namespace brinvale::ui {

struct ScrollWidget {
    SceneObject& object;
    ScrollView& view;
    /// Grows with what is added to it.
    SceneObject& content;
    SceneObject& bar;
};
/// Rows of their own heights, as wide as the list.
ScrollWidget ScrollList(SceneObject& parent, const Placement& placement = Placement::Fill(),
                        LinearLayout::Config layout = {.padding = Insets::All(theme::gap),
                                                       .spacing = theme::gap});
/// Cells of one height that share the width.
ScrollWidget ScrollGrid(SceneObject& parent, int columns, float cellHeight,
                        const Placement& placement = Placement::Fill());

inline constexpr float tabBarHeight = 160;
/// A deep-sea strip along the top of the parent, whose tabs share its width.
SceneObject& TabBar(SceneObject& parent);

struct TabWidget : PressableWidget {
    /// Show one of the two. A new tab is inactive, and its mark hidden.
    SceneObject& activeBG;
    SceneObject& inactiveBG;
    SceneObject& notificationMark;
};
/// It clicks silently: switching tabs has a sound of its own.
TabWidget Tab(SceneObject& bar, std::string name, std::string_view icon);

}  // namespace brinvale::ui
