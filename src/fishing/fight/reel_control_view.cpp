/*
 * Builds the reel control: a handle on an upright track, with a ghost that shows the gesture, a
 * speech bubble, a countdown, two arrows and a wide touch area. The pieces are made in order of
 * need: the bubble and the ghost go into the cursor, and the cursor into the countdown, the touch
 * area and the joystick. The returned view gives the caller the parts that are driven from
 * outside.
 */
#include "fishing/fight/reel_control_view.h"

#include "engine/core/engine.h"
#include "fishing/fight/appearance.h"
#include "fishing/fight/cursor.h"
#include "fishing/fight/reel_cues.h"
#include "fishing/fishing_session.h"
#include "foundations/kit/kit.h"

namespace brinvale {
namespace {

constexpr float trackHeight = 900;
// The handle's centre can go this far from the middle of the track before the handle sticks out.
constexpr float travel = (trackHeight - ReelWidget::handleSize) / 2;

/// A ghost of the reel, which a hand pulls up to the middle again and again.
SceneObject& BuildFakeCursor(SceneObject& track) {
    SceneObject& ghost = track.AddChild("FakeCursor", {.size = Vector2(ReelWidget::handleSize)});
    // The group fades the ghost and its hand together, on top of the icon's own 0.45.
    const Property alpha = AlphaOf(ghost.Add<CanvasGroup>());
    ui::Icon(ghost, "fight/reel").SetAlpha(0.45f);
    SceneObject& hand = PointingHand(ghost);
    // The hand shrinks to its normal size by 0.3 s, as if pressing, and the climb from the bottom
    // runs from 0.35 to 1.1 s. The opacity is 0 at both ends of the loop, which hides the jump
    // back down.
    const Clip pull{
        .tracks = {{property::AnchoredPosition(ghost, property::Y), {{0.35f, -travel}, {1.1f, 30}}},
                   {property::Scale(hand), {{0, 1.25f}, {0.3f, 1}}},
                   {alpha, {{0, 0}, {0.15f, 1}, {1.3f, 1}, {1.55f, 0}}}},
        .loop = true};
    ghost.Add<Animator>().AddState({.name = "pull", .clip = pull});
    return ghost;
}

/// A speech bubble beside the track.
Animator& BuildStartLabel(SceneObject& track) {
    SceneObject& bubble = ui::Panel(track, "StartLabel", theme::card,
                                    {.anchorMin = anchors::right,
                                     .anchorMax = anchors::right,
                                     .pivot = anchors::left,
                                     .position = {46, 0},
                                     .size = {500, 200}});
    ui::Icon(bubble, "fight/bubble_tail", Placement::Around(anchors::left, {56, 64}, {-12, 4}));
    ui::Label(bubble, DictionaryKeys::joystick_start, theme::fishing::reelBubble,
              Placement::Fill({30, 22, 30, 30}));

    Animator& animator = AddAppearance(bubble, {.fromScale = 0.6f});
    // `ReelCues` sets this parameter by name, so both places must agree on "shown".
    animator.AddTransition({.from = "hidden", .to = "in", .boolParameter = "shown"});
    animator.AddTransition({.from = "in", .to = "out", .boolParameter = "shown", .value = false});
    return animator;
}

Image& BuildArrow(SceneObject& handle, Vector2 edge, float angle) {
    // Points from the handle's centre to the edge, so an anchor half a unit away moves the arrow
    // out by 55.
    const Vector2 outwards = (edge - anchors::center) * 110.0f;
    Image& arrow = ui::Icon(handle, "fight/arrow", Placement::Around(edge, {170, 120}, outwards));
    arrow.Object().SetLocalEulerAngles({0, 0, angle});
    // Starts dark; `ReelCues` eases the opacity up when the pointer strays.
    arrow.SetAlpha(0);
    ui::Pulse(arrow.Object(), 0.22f, 0.36f);
    return arrow;
}

void BuildCountdown(SceneObject& handle, const Cursor& cursor) {
    auto& ring = handle.AddChild("Countdown", Placement::Fill(Insets::All(-24)))
                     .Add<Image>({.sprite = handle.GetEngine().resources.GetSprite("fight/ring"),
                                  .fill = Image::Fill::Anticlockwise});
    const auto badge = ui::Badge(handle, "");
    badge.object.SetLocalScale(1.6f);
    // `CountdownRing` switches the parent of this text on and off, so the text must stay inside a
    // badge of its own.
    handle.Add<CountdownRing>({cursor, ring, badge.text});
}

}  // namespace

ReelControlView BuildReelControl(SceneObject& parent, FishingSession& session, FishEscape& escape) {
    SceneObject& container = parent.AddChild(
        "ReelControl", Placement::At(anchors::bottomLeft, {420, trackHeight}, {0, 110}));
    // `ReelFishIn::ShowJoystick` turns it on through the joystick, which sits on this same object.
    container.SetActive(false);
    Animator& animator = AddAppearance(container, {.fromScale = 0.85f, .takesTouches = true});

    const ReelWidget reel = ReelOnTrack(container, trackHeight);
    Animator& hint = BuildStartLabel(reel.track);
    auto& cursor = reel.handle.Add<Cursor>({
        .normalizedCursorPosition = session.normalizedCursorPosition,
        .reelMinigameStartedEvent = session.reelMinigameStartedEvent,
        .playerTouchedJoystick = session.playerTouchedJoystick,
        .playerReleasedJoystick = session.playerReleasedJoystick,
        .escape = escape,
        .fakeCursor = BuildFakeCursor(reel.track),
        .startLabelAnim = hint,
    });
    BuildCountdown(reel.handle, cursor);

    // Negative insets push the area out beyond the container, so a touch beside the track still
    // counts.
    SceneObject& area = container.AddChild("ReelArea", Placement::Fill({-240, -120, -240, -120}));
    area.Add<TouchArea>();
    area.Add<CursorTouchArea>(cursor);

    // The order must match the fields of `ReelControlView`: the arrows share a type, so the
    // compiler would not notice a swap.
    return {container.Add<Joystick>({cursor, animator}),
            cursor,
            reel.crank,
            BuildArrow(reel.handle, anchors::top, 0),
            BuildArrow(reel.handle, anchors::bottom, 180),
            hint};
}

}  // namespace brinvale
