#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/input/handlers.h"
#include "foundations/data/variable.h"

namespace brinvale {

class Animator;
class FishEscape;

/// The reel control: a handle that follows the finger up and down its parent's rectangle. The
/// fight starts when it first reaches the upper half, and is lost when it is left alone.
class Cursor : public Component {
public:
    static constexpr float countdownSeconds = 10;

    struct Config {
        FloatVariable& normalizedCursorPosition;
        const GameEvent& reelMinigameStartedEvent;
        const GameEvent& playerTouchedJoystick;
        const GameEvent& playerReleasedJoystick;
        FishEscape& escape;
        /// Shows the movement until the player touches the control.
        SceneObject& fakeCursor;
        /// Has the bool "shown".
        Animator& startLabelAnim;
    };
    explicit Cursor(Config config) : config(config) {}

    /// From -1 at the bottom to 1.
    float NormalizedPosition() const { return config.normalizedCursorPosition.Value; }
    /// Empty while no countdown runs.
    std::optional<float> SecondsLeft() const;

    void StartFirstMovementCountdown();
    void ResetCountdown();

    void SetDragging(bool value);
    void BeginDrag();
    void EndDrag();

private:
    void OnStart() override;
    void OnDisable() override { dragging = false; }
    void OnUpdate() override;

    /// How far the handle's centre may go from the middle of the track.
    float Travel() const;
    void PlaceAt(float y);
    void CountDown();
    void FollowTouch();

    Config config;
    bool dragging = false;
    bool gameStarted = false;
    bool firstMovementCountdownActive = false;
    bool stopTouchingCountdownActive = false;
    float countdownCounter = 0;
};

/// The large area around the control, which hands its touches on. A drag keeps hold of the control
/// wherever it wanders: the player is watching the gauge, and a mouse even leaves the window.
class CursorTouchArea : public Component,
                        public HoverHandler,
                        public PressHandler,
                        public DragHandler {
public:
    explicit CursorTouchArea(Cursor& cursor) : cursor(cursor) {}

private:
    void OnDisable() override { holding = false; }
    void OnEnter(const PointerEvent&) override { cursor.SetDragging(true); }
    void OnExit(const PointerEvent&) override;
    void OnPress(const PointerEvent&) override { holding = true; }
    void OnRelease(const PointerEvent&) override;
    bool UsesDragThreshold() const override { return false; }
    void OnBeginDrag(const PointerEvent&) override { cursor.BeginDrag(); }
    void OnEndDrag(const PointerEvent&) override { cursor.EndDrag(); }

    Cursor& cursor;
    bool holding = false;
};

/// Brings the control in and takes it away.
class Joystick : public Component {
public:
    struct Config {
        Cursor& cursor;
        /// Has the triggers "show" and "hide".
        Animator& anim;
    };
    explicit Joystick(Config config) : config(config) {}

    void StartFirstMovementCountdown();
    void Hide();

private:
    Config config;
};

}  // namespace brinvale
