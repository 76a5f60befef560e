#pragma once

#include "engine/core/handle.h"
#include "engine/input/handlers.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brinvale {

class Interface;
class SceneObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    Vector2 position{0};
    /// Since the last frame.
    Vector2 delta{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The one touch and the keyboard. The mouse is that touch.
class Input {
public:
    /// In screen pixels.
    static constexpr float dragThreshold = 22;

    explicit Input(const Interface& ui) : ui(ui) {}

    // What the device reports, in screen pixels with y up. It takes effect in the next frame; a
    // press and its release never share one, so that polling sees both.

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    /// Ends the touch without a click, as when the window loses the mouse.
    void Cancel();
    void Scroll(Vector2 position, Vector2 notches);
    void Type(std::string_view text);
    /// Escape is also the back gesture: see BackButton.
    void PressKey(Key key);

    /// Hands what has been reported to the handlers. The engine calls it once a frame.
    void Dispatch();

    /// Present from the frame in which it began to the one in which it ended.
    const std::optional<Touch>& FirstTouch() const { return touch; }
    /// In this frame, and not taken by a focused object.
    bool WasPressed(Key key) const;

    /// Sends the keyboard to an object until another takes it or a touch begins elsewhere.
    void Focus(SceneObject* object);
    SceneObject* Focused() const { return focused.Get(); }

private:
    struct Contact {
        TouchPhase phase;
        Vector2 position;
    };
    struct Wheel {
        Vector2 position;
        Vector2 notches;
    };
    using Report = std::variant<Contact, Wheel, std::string, Key>;

    void Take(const Contact& contact);
    void Take(const Wheel& wheel);
    void Take(const std::string& text);
    void Take(Key key);

    void DispatchTouch();
    void BeginTouch(SceneObject* hit);
    void MoveTouch();
    void BeginDrag();
    void EndTouch(SceneObject* hit);
    void Hover(SceneObject* hit);
    void PressBackButton();

    const Interface& ui;
    std::vector<Report> reports;
    std::optional<Touch> touch;
    std::vector<Key> keys;

    PointerEvent event;
    Handle<SceneObject> pressed;
    Handle<SceneObject> clickable;
    Handle<SceneObject> draggable;
    bool dragging = false;
    std::vector<Handle<SceneObject>> hovered;
    Handle<SceneObject> focused;
};

}  // namespace brinvale
