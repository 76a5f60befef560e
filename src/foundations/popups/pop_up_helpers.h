#pragma once

#include "engine/core/component.h"

#include <functional>

namespace brinvale {

class Button;
class GameEvent;
class UIAnimations;

/// The base of a pop-up with a text field. A tap on its veil closes it.
class InputPopUp : public Component {
public:
    explicit InputPopUp(UIAnimations& dialogAnimations);

    void OpenPopUp();
    virtual void CloseWithEvent(const GameEvent* event);
    virtual void CloseDialog();

protected:
    UIAnimations& dialogAnimations;
};

/// A background that can be tapped only while it has something to do.
class BackgroundDelegateEnabler : public Component {
public:
    using BackgroundDelegate = std::function<void()>;

    /// Its object needs a Button.
    BackgroundDelegateEnabler();

    void SetBackgroundDelegate(BackgroundDelegate callback);
    void RemoveBackgroundDelegate();
    void ButtonPressed();

private:
    Button& theButton;
    BackgroundDelegate theCallback;
};

/// Slides its object away and back; for binding to events.
class HideWithEvent : public Component {
public:
    void Hide();
    void Unhide();
};

}  // namespace brinvale
