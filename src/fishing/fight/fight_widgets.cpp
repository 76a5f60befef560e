/*
 * Assembles the gauge, the reel, the hand and the hit point bar from images, and returns
 * references to the parts that others move, tint or fill. Children added later are drawn over
 * earlier ones, so the order of the calls sets the layering.
 */
#include "fishing/fight/fight_widgets.h"

#include "fishing/fight/gradient_bar.h"
#include "foundations/kit/kit.h"

namespace brinvale {
namespace {

constexpr theme::Surface greenFrame{"fight/green_frame", {40, 0, 40, 0}};
constexpr theme::Surface reelTrack{"fight/track", {0, 96, 0, 96}};
constexpr float pointerWidth = 40;

}  // namespace

GaugeWidget TensionGauge(SceneObject& parent, IntReference stars) {
    SceneObject& gauge = parent.AddChild("Gauge", {.size = GaugeWidget::size});
    // The strip sits on the gauge object itself, which puts it beneath the bezel, the green frame
    // and the pointer.
    auto& strip = gauge.Add<TensionBar>();
    ui::Icon(gauge, "fight/bezel", Placement::Fill(Insets::All(-32)));

    // Starts with no width. Its frame goes to the GradientBar along with the star count.
    SceneObject& frame = gauge.AddChild("GreenZone", ui::Sized(0, GaugeWidget::size.y));
    ui::Panel(frame, "Frame", greenFrame, Placement::Fill(Insets::Symmetric(-14, -22)));

    SceneObject& pointer = gauge.AddChild("Pointer", ui::Sized(pointerWidth, GaugeWidget::size.y));
    Image& lamp =
        ui::Icon(pointer, "ui/circle", Placement::Around(anchors::center, {56, 56}, {0, 84}));
    ui::Icon(pointer, "fight/needle", Placement::Around(anchors::center, {96, 200}, {0, 34}));

    // GradientBar comes last because it needs both the strip and the green zone's frame.
    return {gauge.Add<GradientBar>({stars, frame.Frame(), strip}), pointer, lamp};
}

ReelWidget ReelOnTrack(SceneObject& parent, float height) {
    constexpr float size = ReelWidget::handleSize;
    SceneObject& track = parent.AddChild("Track", ui::Sized(size, height));
    SceneObject& groove = ui::Panel(track, "Groove", reelTrack, ui::Sized(176, height - 60));
    ui::Icon(groove, "fight/track_marks", ui::Sized(176, 480));

    // Cursor measures its travel against its object's parent, so the handle has to stay a direct
    // child of the track. The height must exceed handleSize, or there is no room to move.
    SceneObject& handle = track.AddChild("Reel", ui::Sized(size, size));
    ui::Icon(handle, "fight/reel");
    // The crank is an image of its own over the reel, so it can be turned while the reel stays
    // still.
    return {track, handle, ui::Icon(handle, "fight/crank").Object()};
}

SceneObject& PointingHand(SceneObject& parent) {
    constexpr Vector2 fingertip{0.41f, 0.93f};
    SceneObject& hand =
        ui::Icon(parent, "icons/hand", {.pivot = fingertip, .size = {210, 210}}).Object();
    // The rotation turns about the pivot, which is the fingertip, so the tip stays on the parent's
    // centre at whatever angle is set here.
    hand.SetLocalEulerAngles({0, 0, 28});
    return hand;
}

ui::BarWidget HitPointBar(SceneObject& parent, const Placement& placement) {
    const auto bar =
        ui::IconBar(parent, "HitPoints", Color::Hex(0xFF5C6C), "icons/fish", placement, 136, -14);
    bar.label.SetFontSize(theme::fishing::hitPointsSize);
    return bar;
}

}  // namespace brinvale
