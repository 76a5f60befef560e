#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/input/handlers.h"

namespace brinvale {

/// Turns touches on its object's graphics, or its descendants', into clicks. Only a touch that
/// began on it while it took clicks, and that it kept taking since, clicks it: one that appears, or
/// comes back, under a finger takes no part of that finger's touch.
class Button : public Component, public PressHandler, public HoverHandler, public ClickHandler {
public:
    /// How it shows that it is held down.
    enum class Transition {
        None,
        /// Darkens the object's graphic, and dims it while the button is not interactable.
        Tint,
        /// Sets the triggers "Pressed" and "Normal" on the object's animator.
        Animation,
    };

    struct Config {
        Transition transition = Transition::Tint;
        bool interactable = true;
    };
    Button() = default;
    explicit Button(Config config) : config(config) {}

    bool IsInteractable() const { return config.interactable; }
    void SetInteractable(bool value);
    void SetTransition(Transition value);
    /// Enabled and interactable, in groups that are interactable too.
    bool AcceptsClicks() const;

    Signal<> onClick;
    /// With the new value, for a look that follows it.
    Signal<bool> onInteractableChanged;

protected:
    void OnRelease(const PointerEvent&) override;

private:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnPress(const PointerEvent&) override;
    void OnEnter(const PointerEvent&) override;
    void OnExit(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override;

    void ShowState();

    Config config;
    bool held = false;
    /// The touch under way may click it.
    bool armed = false;
    bool touched = false;
    bool shownDown = false;
};

}  // namespace brinvale
