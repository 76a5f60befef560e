/*
 * Builds the small read-outs of the interface: bars, counters, badges, ribbons and the loading
 * ring. Only the bar has behaviour of its own: SetProgress stores a share, and BarFill turns it
 * into a size after each update. The other builders place an icon or a panel and return its text
 * for the caller to set.
 */
#include "foundations/kit/indicators.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text.h"
#include "foundations/kit/motion.h"

namespace brinvale::ui {
namespace {

void LeaveOutOfLayout(SceneObject& object) {
    object.Add<LayoutElement>({.ignore = true});
}

}  // namespace

// A share worked out as 0 / 0 is NaN, which would spread into the fill's size, so it counts as
// empty. Other values are held between 0 and 1.
void BarFill::SetProgress(float value) {
    progress = std::isnan(value) ? 0 : Clamp01(value);
}

// Measures the parent anew each time, so the fill follows a bar that is resized or moved beside an
// icon. In a groove 400 by 40, a progress of 0.05 gives a dot of 20 by 20, and 0.5 gives a pill of
// 200 by 40.
void BarFill::OnAfterUpdate() {
    const Vector2 room = Object().Parent()->Frame().Size();
    const float width = room.x * progress;
    // Narrower than it is high, it is a dot that grows.
    Object().Frame().SetSizeDelta({width, std::min(width, room.y)});
}

BarWidget ProgressBar(SceneObject& parent, std::string name, Color color,
                      const Placement& placement) {
    SceneObject& bar = Panel(parent, std::move(name), theme::track, placement);
    SceneObject& groove = bar.AddChild("Groove", Placement::Fill(Insets::All(7)));
    SceneObject& fill =
        Panel(groove, "Fill", theme::fill, Placement::At(anchors::left, {0, 0}), color);
    return {bar, fill.Add<BarFill>(),
            Label(bar, "", theme::smallCaption, Placement::Fill(Insets::Symmetric(24, 4)))};
}

// Takes a plain progress bar and shifts its inner parts. An icon of 100 centred at 0 ends at 50,
// so the groove starts at 54 and the label at 60.
BarWidget IconBar(SceneObject& parent, std::string name, Color color, std::string_view icon,
                  const Placement& placement, float iconSize, float iconCentre) {
    const BarWidget bar = ProgressBar(parent, std::move(name), color, placement);
    Icon(bar.object, icon, Placement::Around(anchors::left, Vector2(iconSize), {iconCentre, 3}));
    const float besideIcon = iconCentre + iconSize / 2;
    // The name must match the one that ProgressBar gives, since the result is used without a
    // check.
    bar.object.FindChild("Groove")->Frame().Place(Placement::Fill({besideIcon + 4, 7, 7, 7}));
    bar.label.Object().Frame().Place(Placement::Fill({besideIcon + 10, 4, 18, 4}));
    return bar;
}

CounterWidget Counter(SceneObject& parent, std::string name, std::string_view icon,
                      const Placement& placement) {
    constexpr float iconSize = 104;
    SceneObject& counter = parent.AddChild(std::move(name), placement);
    // The pill starts at 26, a quarter of the icon's width. The icon spans -8 to 96 and the label
    // starts at 100, clear of it.
    Panel(counter, "Pill", theme::track, Placement::Fill({.left = iconSize / 4}),
          colors::white.WithAlpha(0.88f));
    return {
        counter, Icon(counter, icon, Placement::At(anchors::left, Vector2(iconSize), {-8, 0})),
        Label(counter, "", theme::caption.OneLine(), Placement::Fill({iconSize - 4, 4, 22, 4}))};
}

TagWidget Badge(SceneObject& parent, std::string text) {
    SceneObject& badge =
        Icon(parent, "ui/badge", Placement::Around(anchors::topRight, {68, 68}, {-16, -16}))
            .Object();
    badge.name = "Badge";
    // The parent may lay out its children, and the badge must keep to its corner instead of taking
    // a place among them.
    LeaveOutOfLayout(badge);
    const auto style = theme::smallCaption.Outlined(theme::red.outline);
    return {badge, Label(badge, std::move(text), style, Placement::Fill(Insets::All(9)))};
}

TagWidget Ribbon(SceneObject& parent, Caption caption, const Placement& placement) {
    SceneObject& ribbon = Panel(parent, "Ribbon", theme::ribbon.Scaled(0.75f), placement);
    const auto style = theme::smallCaption.Outlined(theme::red.outline);
    return {ribbon,
            Label(ribbon, std::move(caption), style, Placement::Fill(Insets::Symmetric(30, 6)))};
}

SceneObject& LoadingIcon(SceneObject& parent, float size) {
    SceneObject& icon = Icon(parent, "icons/loading", Sized(size, size)).Object();
    icon.name = "Loading";
    Spin(icon, 1);
    return icon;
}

}  // namespace brinvale::ui
