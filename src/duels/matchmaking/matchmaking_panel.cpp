/*
 * Moves and fades one matchmaking panel between the places of the states, at once or by routines
 * over several frames. A pending delayed slide, a move and a fade are held in three handles, and
 * Stop ends them before a new placement so that two routines do not write the same position or
 * alpha. The animated calls do nothing while the object is inactive in the hierarchy;
 * SetStatePosition works regardless.
 */
#include "duels/matchmaking/matchmaking_panel.h"

#include "engine/core/scene_object.h"
#include "engine/maths/maths.h"
#include "engine/ui/canvas_group.h"

namespace brinvale {

void MatchmakingPanel::OnCreate() {
    // Kept for states that have no place of their own.
    home = Object().Frame().AnchoredPosition();
}

std::optional<Vector2> MatchmakingPanel::PlaceOf(MatchMakingState state) const {
    const std::optional<float> top = config.places[static_cast<std::size_t>(state)];
    if (!top) return std::nullopt;
    const RectTransform& frame = Object().Frame();
    return Placement::Top(frame.SizeDelta().y, {0, *top, 0, 0}).position;
}

Vector2 MatchmakingPanel::Beyond(Vector2 place, Vector2 side) const {
    // The side is scaled by the panel's size plus a fifth: at a height of 100, (0, -1) shifts y by
    // -120.
    return place + side * Object().Frame().Size() * 1.2f;
}

void MatchmakingPanel::Stop() {
    CancelCall(slide);
    move.Stop();
    fade.Stop();
}

void MatchmakingPanel::TransitionToState(MatchMakingState state) {
    if (!Object().IsActiveInHierarchy()) return;
    Stop();
    const std::optional<Vector2> place = PlaceOf(state);
    if (config.line) {
        fade = StartRoutine(LineFade(place ? lineAlpha : 0));
    } else {
        config.group.SetAlpha(1);
    }
    if (place) move = StartRoutine(Move(*place, speed, nullptr));
}

void MatchmakingPanel::SetStatePosition(MatchMakingState state) {
    Stop();
    const std::optional<Vector2> place = PlaceOf(state);
    config.group.SetAlpha(place || !config.line ? 1 : 0);
    // A slide cut short by Stop would leave the group locked, as Move unlocks it only at its end.
    config.group.SetInteractable(true);
    if (place) {
        Object().Frame().SetAnchoredPosition(*place);
    } else if (!config.line) {
        Object().Frame().SetAnchoredPosition(home);
    }
}

void MatchmakingPanel::SlideIn(MatchMakingState state, Vector2 from, float delay) {
    if (!Object().IsActiveInHierarchy()) return;
    Stop();
    const Vector2 place = PlaceOf(state).value_or(home);
    config.group.SetAlpha(1);
    config.group.SetInteractable(false);
    // It waits outside during the delay, and takes no touches until Move has finished.
    Object().Frame().SetAnchoredPosition(Beyond(place, from));
    slide = CallAfter(delay, [this, place] {
        // The object may have been switched off during the delay.
        if (Object().IsActiveInHierarchy()) move = StartRoutine(Move(place, slideSpeed, nullptr));
    });
}

void MatchmakingPanel::SlideOut(Vector2 to) {
    if (!Object().IsActiveInHierarchy()) return;
    Stop();
    config.group.SetInteractable(false);
    // Move unlocks the group before it switches the object off, so the panel is usable when shown
    // again.
    move =
        StartRoutine(Move(Beyond(Object().Frame().AnchoredPosition(), to), slideSpeed, &Object()));
}

void MatchmakingPanel::FadeTo(float alpha, float fadeSpeed, bool deactivate) {
    if (!Object().IsActiveInHierarchy()) return;
    // Only the fade is replaced; a move under way goes on beside it.
    fade.Stop();
    fade = StartRoutine(Fade(alpha, fadeSpeed, deactivate));
}

void MatchmakingPanel::GlideOnto(MatchmakingPanel& other) {
    if (!Object().IsActiveInHierarchy()) return;
    Stop();
    move = StartRoutine(Move(other.Object().Frame().AnchoredPosition(), speed, &other.Object()));
}

void MatchmakingPanel::HideLine() {
    // A fade still running would write its alpha over the 0.
    Stop();
    config.group.SetAlpha(0);
}

// A step from 0 that grows by the frame time and the speed; the routine ends once it passes 1.
Routine MatchmakingPanel::Move(Vector2 target, float moveSpeed, SceneObject* deactivate) {
    RectTransform& frame = Object().Frame();
    const Vector2 start = frame.AnchoredPosition();
    for (float step = 0; step < 1;) {
        co_await NextFrame();
        step += DeltaTime() * moveSpeed;
        // Clamped so that the panel lands exactly on the target: a step of 0.9 plus 0.2 counts as
        // 1.
        frame.SetAnchoredPosition(Lerp(start, target, std::min(step, 1.0f)));
    }
    config.group.SetInteractable(true);
    if (deactivate) deactivate->SetActive(false);
}

Routine MatchmakingPanel::Fade(float target, float fadeSpeed, bool deactivate) {
    const float start = config.group.Alpha();
    for (float step = 0; step < 1;) {
        co_await NextFrame();
        step += DeltaTime() * fadeSpeed;
        config.group.SetAlpha(Lerp(start, target, std::min(step, 1.0f)));
    }
    if (deactivate) Object().SetActive(false);
}

// Out from where it stands, then in again where it is going.
Routine MatchmakingPanel::LineFade(float target) {
    const float start = config.group.Alpha();
    for (float step = 0; step < 1;) {
        co_await NextFrame();
        step += DeltaTime() * speed;
        config.group.SetAlpha(Lerp(start, 0.0f, std::min(step, 1.0f)));
    }
    // A state without a place ends here with the line hidden.
    if (target <= 0) co_return;
    for (float step = 0; step < 1;) {
        co_await NextFrame();
        step += DeltaTime() * speed;
        config.group.SetAlpha(Lerp(0.0f, target, std::min(step, 1.0f)));
    }
}

}  // namespace brinvale
