/*
 * Slides the panels away and fades their group while an attempt runs or a screen covers them. The
 * setters only store a flag and switch touches at once; OnUpdate then moves one shared progress
 * value towards the state that the flags ask for, so a change halfway simply turns the slide
 * round.
 */
#include "fishing/hud/main_interface.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace brinvale {
namespace {

constexpr float slideSeconds = 0.25f;

}  // namespace

SceneObject& MainInterface::AddPanel(std::string name, Vector2 away) {
    // The vector may move its Panel entries as it grows, but the returned reference is to the
    // scene object itself and stays good.
    panels.push_back({Object().AddChild(std::move(name), Placement::Fill()), away});
    return panels.back().object;
}

void MainInterface::SetFishing(bool value) {
    fishing = value;
    group.SetBlocksTouches(!MustHide());
}

void MainInterface::SetCovered(bool value) {
    covered = value;
    group.SetBlocksTouches(!MustHide());
}

void MainInterface::OnUpdate() {
    // A full slide takes 0.25 s either way. Clamping makes the value settle at exactly 0 or 1, so
    // the comparison below ends the work once nothing moves.
    const float next = Clamp01(gone + (MustHide() ? 1 : -1) * DeltaTime() / slideSeconds);
    if (std::exchange(gone, next) == next) return;
    // Halfway, 0.5 squared gives 0.25: alpha is 0.75 and a panel with an `away` of 260 has moved
    // by 65.
    const float eased = gone * gone;
    group.SetAlpha(1 - eased);
    for (const Panel& panel : panels) panel.object.Frame().SetAnchoredPosition(panel.away * eased);
}

}  // namespace brinvale
