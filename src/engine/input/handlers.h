#pragma once

#include "engine/maths/maths.h"

#include <string_view>

// A component hears of input by also deriving from these. An event goes to the enabled handlers of
// the touched object or, when it has none, of its nearest ancestor that has.
namespace brinvale {

/// In screen pixels, y up.
struct PointerEvent {
    Vector2 position{0};
    /// Since the last frame.
    Vector2 delta{0};
    Vector2 pressPosition{0};
};

class PressHandler {
public:
    virtual void OnPress(const PointerEvent&) {}
    /// Wherever the touch ends, and as soon as a drag of another object takes it over.
    virtual void OnRelease(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// A press and a release on the same object, with no drag between.
    virtual void OnClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

/// A touch is over the object or one of its descendants. A mouse counts only while it is pressed.
class HoverHandler {
public:
    virtual void OnEnter(const PointerEvent&) {}
    virtual void OnExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// Without the threshold a drag begins at the first movement.
    virtual bool UsesDragThreshold() const { return true; }
    /// Lets a drag that starts this way pass to a handler further out, if there is one.
    virtual bool YieldsDrag(Vector2 /*direction*/) const { return false; }

    /// A touch has come down that may become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    /// In notches of the wheel; y is positive away from the player.
    virtual void OnScroll(Vector2 notches) = 0;

protected:
    ~ScrollHandler() = default;
};

enum class Key { Enter, Escape, Backspace, Delete, Left, Right, Home, End };

/// Hears the keyboard while its object has the focus; see Input::Focus.
class KeyboardHandler {
public:
    virtual void OnTyped(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

}  // namespace brinvale
