#pragma once

#include "engine/core/component.h"
#include "foundations/kit/basics.h"

namespace brinvale::ui {

/// The coloured part of a bar: a pill that grows from the left and keeps its round ends.
class BarFill : public Component {
public:
    float Progress() const { return progress; }
    void SetProgress(float value);

private:
    void OnAfterUpdate() override;

    float progress = 0;
};

struct BarWidget {
    SceneObject& object;
    BarFill& fill;
    Text& label;
};
BarWidget ProgressBar(SceneObject& parent, std::string name, Color color,
                      const Placement& placement);
/// A progress bar with an icon on its left end, `iconCentre` from that end. The fill and the label
/// begin beside the icon, so that neither hides under it.
BarWidget IconBar(SceneObject& parent, std::string name, Color color, std::string_view icon,
                  const Placement& placement, float iconSize, float iconCentre = 0);

struct CounterWidget {
    SceneObject& object;
    Image& icon;
    Text& text;
};
/// A dark pill with an icon over its left end: a currency, a countdown. About 76 high.
CounterWidget Counter(SceneObject& parent, std::string name, std::string_view icon,
                      const Placement& placement);

struct TagWidget {
    SceneObject& object;
    Text& text;
};
/// A red dot on the parent's top right corner, with a count or a "!".
TagWidget Badge(SceneObject& parent, std::string text = "!");
/// A red banner, for "new" and "sale". About 70 high.
TagWidget Ribbon(SceneObject& parent, Caption caption, const Placement& placement);

/// A turning ring, shown while something loads.
SceneObject& LoadingIcon(SceneObject& parent, float size = 130);

}  // namespace brinvale::ui
