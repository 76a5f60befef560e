/*
 * Builds a loading bar with a fish at its head and moves it smoothly towards a progress value.
 * BuildFishBar creates the objects and ties a FillBar to the LoadingBar, which FillBar then feeds
 * after each update.
 */
#include "startup/loading/fill_bar.h"

#include "foundations/display/loading_bar.h"
#include "foundations/effects/simple_motion.h"
#include "foundations/kit/kit.h"

namespace brinvale {

void FillBar::OnAfterUpdate() {
    constexpr float eagerness = 10;
    // Covers a share of the remaining gap: at 0.02 s a frame that is 0.2, so towards 0.5 the bar
    // goes from 0 to 0.1 and then to 0.18.
    progress = Lerp(progress, Clamp01(config.target), eagerness * DeltaTime());
    config.fillBar.SetProgress(progress);
}

void BuildFishBar(SceneObject& parent, FloatReference progress, const Placement& placement) {
    constexpr Vector2 fishSize{150};
    SceneObject& rim = ui::Panel(parent, "LoadingBar", theme::pill, placement, theme::cream);
    SceneObject& track = ui::Panel(rim, "Track", theme::track, Placement::Fill(Insets::All(7)));
    // The fill, the head and both end marks are children of the groove, so they share its bounds.
    SceneObject& groove = track.AddChild("Groove", Placement::Fill(Insets::All(6)));
    SceneObject& fill = ui::Panel(groove, "Fill", theme::fill, Placement::Fill(), theme::sunshine);

    SceneObject& head = groove.AddChild("Head", Placement::Around(anchors::left, fishSize));
    ui::Icon(head, "icons/fish", {.size = fishSize})
        .Object()
        .Add<OscilateTransform>({.amplitudeY = 6, .frequencyY = 5});

    auto& bar = fill.Add<LoadingBar>({
        .roundedCorners = head,
        .startPos = groove.AddChild("From", Placement::Around(anchors::left, {0, 0})),
        .endPos = groove.AddChild("To", Placement::Around(anchors::right, {0, 0})),
    });
    fill.Add<FillBar>({bar, progress});
}

}  // namespace brinvale
