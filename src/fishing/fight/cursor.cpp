/*
 * Turns a touch into a handle position on an upright track, publishes it as a value from -1 to 1,
 * and announces the fight when the handle gets to the middle. Two countdowns, one for the first
 * movement and one for a released control, share a single counter; when it runs out, FishEscape is
 * told. CursorTouchArea decides when the cursor follows the finger, and Joystick pairs the
 * countdown with the control's animation.
 */
#include "fishing/fight/cursor.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "fishing/fight/fish_escape.h"

namespace brinvale {

std::optional<float> Cursor::SecondsLeft() const {
    if (!firstMovementCountdownActive && !stopTouchingCountdownActive) return std::nullopt;
    return countdownSeconds - countdownCounter;
}

void Cursor::StartFirstMovementCountdown() {
    gameStarted = false;
    config.startLabelAnim.SetBool("shown", true);
    config.fakeCursor.SetActive(true);
    PlaceAt(-Travel());
    // Not -1: the rod stays level until the player takes over.
    config.normalizedCursorPosition.SetValue(0);
    // Clears both countdown flags, so it has to run before the first-movement flag is set.
    ResetCountdown();
    firstMovementCountdownActive = true;
}

void Cursor::ResetCountdown() {
    countdownCounter = 0;
    firstMovementCountdownActive = false;
    stopTouchingCountdownActive = false;
}

void Cursor::SetDragging(bool value) {
    dragging = value;
    if (dragging) config.fakeCursor.SetActive(false);
}

void Cursor::BeginDrag() {
    config.fakeCursor.SetActive(false);
    // A countdown begun by a release ends here. The one for the first movement goes on until the
    // handle reaches the middle, even while the player drags below it.
    if (std::exchange(stopTouchingCountdownActive, false)) countdownCounter = 0;
    config.playerTouchedJoystick.Raise();
}

void Cursor::EndDrag() {
    countdownCounter = 0;
    stopTouchingCountdownActive = true;
    config.playerReleasedJoystick.Raise();
}

void Cursor::OnStart() {
    PlaceAt(-Travel());
}

void Cursor::OnUpdate() {
    CountDown();
    if (dragging) FollowTouch();
}

float Cursor::Travel() const {
    // Half of the spare height, so the handle's edges stay inside the parent. A handle of 270 on a
    // track of 670 may go 200 either way, and a y of 100 then publishes 0.5.
    return (Object().Parent()->Frame().Size().y - Object().Frame().Size().y) / 2;
}

void Cursor::PlaceAt(float y) {
    Object().Frame().SetAnchoredPosition({0, y});
}

void Cursor::CountDown() {
    if (!SecondsLeft()) return;
    countdownCounter += DeltaTime();
    if (countdownCounter < countdownSeconds) return;
    // A finger that rests on the control must not start a fight with the fish that just left.
    dragging = false;
    config.escape.EndOfCountdown();
    ResetCountdown();
}

void Cursor::FollowTouch() {
    // A frame ahead of the finger, which hides the display's lag.
    const Touch touch = GetEngine().input.FirstTouch().value_or(Touch{});
    const Vector3 ahead(touch.position + touch.delta, 0);
    const float travel = Travel();
    const float y = std::clamp(Object().Parent()->InverseTransformPoint(ahead).y, -travel, travel);
    PlaceAt(y);
    config.normalizedCursorPosition.SetValue(y / travel);

    // The exact middle counts as reached. The flag keeps the event to one raise until
    // StartFirstMovementCountdown clears it.
    if (gameStarted || y < 0) return;
    gameStarted = true;
    firstMovementCountdownActive = false;
    countdownCounter = 0;
    config.reelMinigameStartedEvent.Raise();
    config.startLabelAnim.SetBool("shown", false);
}

void CursorTouchArea::OnExit(const PointerEvent&) {
    // With a press held, leaving the area does not end the drag; OnRelease does that.
    if (!holding) cursor.SetDragging(false);
}

void CursorTouchArea::OnRelease(const PointerEvent&) {
    holding = false;
    cursor.SetDragging(false);
}

void Joystick::StartFirstMovementCountdown() {
    config.cursor.StartFirstMovementCountdown();
    config.anim.SetTrigger("show");
}

void Joystick::Hide() {
    config.anim.SetTrigger("hide");
    config.cursor.ResetCountdown();
}

}  // namespace brinvale
