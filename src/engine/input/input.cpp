/*
 * Queues device reports and, once a frame, turns them into calls on the handlers of scene objects.
 * Dispatch ages the touch of the last frame, takes reports until a touch begins or ends, and then
 * passes the resulting touch on. Wheel, text and key reports reach their handlers as they are
 * taken, while contacts only update the touch. A touch picks its press, click and drag targets
 * when it begins, and later frames work on those targets wherever the finger goes.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/back_button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace brinvale {
namespace {

template <class Handler>
Handler* AsRunning(Component& component) {
    // Component and the handler classes are separate bases of one object, so only dynamic_cast can
    // cross between them.
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Handler* HandlerOn(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* handler = AsRunning<Handler>(*component)) return handler;
    }
    return nullptr;
}

/// The object itself or its nearest ancestor with one of the handlers.
template <class... Handlers>
SceneObject* Nearest(SceneObject* object) {
    while (object && !(HandlerOn<Handlers>(*object) || ...)) object = object->Parent();
    return object;
}

/// Every handler that runs now is told, even if an earlier one deactivates the object.
template <class Handler, class... Parameters, class... Args>
void Tell(const SceneObject* object, void (Handler::*method)(Parameters...), const Args&... args) {
    if (!object) return;
    // Gathered before the first call, because a handler may change what is active while the others
    // still wait.
    std::array<Handler*, 8> handlers{};
    auto last = handlers.begin();
    for (const auto& component : object->Components()) {
        auto* handler = AsRunning<Handler>(*component);
        if (handler && last != handlers.end()) *last++ = handler;
    }
    std::for_each(handlers.begin(), last,
                  [&](Handler* handler) { Guarded([&] { (handler->*method)(args...); }); });
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void Input::Press(Vector2 position) {
    reports.emplace_back(Contact{TouchPhase::Began, position});
}

void Input::Move(Vector2 position) {
    reports.emplace_back(Contact{TouchPhase::Moved, position});
}

void Input::Release(Vector2 position) {
    // The Ended contact carries no position, so the last one has to arrive as a move before it.
    Move(position);
    reports.emplace_back(Contact{TouchPhase::Ended});
}

void Input::Cancel() {
    reports.emplace_back(Contact{TouchPhase::Canceled});
}

void Input::Scroll(Vector2 position, Vector2 notches) {
    reports.emplace_back(Wheel{position, notches});
}

void Input::Type(std::string_view text) {
    reports.emplace_back(std::string(text));
}

void Input::PressKey(Key key) {
    reports.emplace_back(key);
}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(keys, key) != keys.end();
}

void Input::Focus(SceneObject* object) {
    // The new focus is in place before the old object hears of its loss, so Focused() already
    // gives the new one there. Focusing the same object again tells nobody.
    SceneObject* previous = std::exchange(focused, object).Get();
    if (previous != object) Tell(previous, &KeyboardHandler::OnFocusLost);
}

void Input::Dispatch() {
    keys.clear();
    // An ended touch lasts until here, which lets code that polls see it for one frame.
    if (touch && IsOver(touch->phase)) touch.reset();
    if (touch) touch = Touch{.position = touch->position, .phase = TouchPhase::Stationary};

    std::ptrdiff_t taken = 0;
    while (taken < std::ssize(reports)) {
        // A copy, because a handler may report more.
        std::visit([this](const auto& report) { Take(report); }, Report(reports[taken++]));
        // What follows a press or a release may depend on what its handlers do.
        if (touch && (touch->phase == TouchPhase::Began || IsOver(touch->phase))) break;
    }
    // A press at (10, 10), a move to (10, 20) and a release at (10, 25) take two frames: the first
    // stops after Began, the second sums the moves to a delta of (0, 15) and stops at Ended.
    // Reports not yet taken stay queued.
    reports.erase(reports.begin(), reports.begin() + taken);
    if (touch) DispatchTouch();
}

void Input::Take(const Contact& contact) {
    if (!touch) {
        // With no touch under way, stray moves and ends are dropped. During one, a further Began
        // counts as a move.
        if (contact.phase == TouchPhase::Began) touch = Touch{.position = contact.position};
    } else if (IsOver(contact.phase)) {
        // Only the phase changes, so movement from the same frame keeps its delta and is still
        // dispatched.
        touch->phase = contact.phase;
    } else if (contact.position != touch->position) {
        *touch = {contact.position, touch->delta + contact.position - touch->position,
                  TouchPhase::Moved};
    }
}

void Input::Take(const Wheel& wheel) {
    Tell(Nearest<ScrollHandler>(ui.ObjectAt(wheel.position)), &ScrollHandler::OnScroll,
         wheel.notches);
}

void Input::Take(const std::string& text) {
    Tell(focused.Get(), &KeyboardHandler::OnTyped, text);
}

void Input::Take(Key key) {
    // A focused field hears the key alone; Escape there only lets the field go.
    if (focused) return Tell(focused.Get(), &KeyboardHandler::OnKey, key);
    keys.push_back(key);
    if (key == Key::Escape) PressBackButton();
}

void Input::PressBackButton() {
    // The controls that are not covered where a finger would tap them; of those, the one on the
    // nearest canvas and, on one canvas, the one enabled last.
    SceneObject* chosen = nullptr;
    std::ptrdiff_t chosenCanvas = -1;
    PointerEvent tap;
    const auto canvases = ui.Canvases();
    for (BackButton* control : ui.BackButtons()) {
        SceneObject& object = control->Object();
        const Vector2 centre = object.Frame().WorldRect().Center();
        SceneObject* target = Nearest<ClickHandler>(ui.ObjectAt(centre));
        // Whatever lies at the centre must belong to this control; otherwise something covers it.
        if (!target || !target->IsWithin(object)) continue;
        const Canvas* canvas = object.FindInParents<Canvas>();
        const std::ptrdiff_t order = std::ranges::find(canvases, canvas) - canvases.begin();
        // An equal order passes, so a later control on the same canvas replaces an earlier one.
        // Orders 1, 0, 1 choose the third control.
        if (order < chosenCanvas) continue;
        chosen = target;
        chosenCanvas = order;
        tap = {.position = centre, .pressPosition = centre};
    }
    // A whole tap, since a control clicks only for a touch that began on it.
    Tell(chosen, &PressHandler::OnPress, tap);
    Tell(chosen, &PressHandler::OnRelease, tap);
    Tell(chosen, &ClickHandler::OnClick, tap);
}

void Input::DispatchTouch() {
    event.position = touch->position;
    event.delta = touch->delta;
    SceneObject* hit = ui.ObjectAt(event.position);
    if (touch->phase == TouchPhase::Began) return BeginTouch(hit);
    Hover(hit);
    // Movement goes before the end, so a drag hears its final position before OnEndDrag, and a
    // jump in the last frame can still become a drag and prevent the click.
    if (event.delta != Vector2(0)) MoveTouch();
    if (IsOver(touch->phase)) EndTouch(hit);
}

void Input::BeginTouch(SceneObject* hit) {
    event.pressPosition = event.position;
    // Done before OnPress, so that a handler of this press can take the focus and keep it.
    if (focused && !(hit && hit->IsWithin(*focused))) Focus(nullptr);
    Hover(hit);
    // An object with only a ClickHandler is chosen too, which keeps the press from reaching a
    // PressHandler further out.
    pressed = Nearest<PressHandler, ClickHandler>(hit);
    clickable = Nearest<ClickHandler>(hit);
    draggable = Nearest<DragHandler>(hit);
    dragging = false;
    Tell(pressed.Get(), &PressHandler::OnPress, event);
    Tell(draggable.Get(), &DragHandler::OnDragPossible, event);
}

void Input::MoveTouch() {
    const auto* handler = draggable ? HandlerOn<DragHandler>(*draggable) : nullptr;
    if (!handler) return;
    if (!dragging) {
        // Measured from the press and not from the last frame: three moves of 10 pixels in one
        // direction start the drag at the third, with 30 against 22.
        const float moved = distance(event.position, event.pressPosition);
        if (handler->UsesDragThreshold() && moved < dragThreshold) return;
        BeginDrag();
    }
    Tell(draggable.Get(), &DragHandler::OnDrag, event);
}

void Input::BeginDrag() {
    // Goes outward past handlers that yield this direction. If they all yield, draggable is
    // unchanged and the first one gets the drag.
    for (SceneObject* candidate = draggable.Get(); candidate;
         candidate = Nearest<DragHandler>(candidate->Parent())) {
        if (HandlerOn<DragHandler>(*candidate)->YieldsDrag(event.position - event.pressPosition)) {
            continue;
        }
        draggable = candidate;
        break;
    }
    dragging = true;
    // Without a click target, EndTouch has nobody to send a click to.
    clickable = {};
    if (pressed.Get() != draggable.Get()) {
        // Emptied as it is told, or EndTouch would release the same object a second time.
        Tell(std::exchange(pressed, {}).Get(), &PressHandler::OnRelease, event);
    }
    Tell(draggable.Get(), &DragHandler::OnBeginDrag, event);
}

void Input::EndTouch(SceneObject* hit) {
    Tell(pressed.Get(), &PressHandler::OnRelease, event);
    // Both sides may be null, which is harmless because Tell ignores a null object. A canceled
    // touch still releases and ends its drag, but never clicks.
    if (touch->phase == TouchPhase::Ended && clickable.Get() == Nearest<ClickHandler>(hit)) {
        Tell(clickable.Get(), &ClickHandler::OnClick, event);
    }
    if (dragging) Tell(draggable.Get(), &DragHandler::OnEndDrag, event);
    Hover(nullptr);
}

void Input::Hover(SceneObject* hit) {
    // Exits come before enters. An object that is still under the touch stays in the list and
    // hears neither.
    std::erase_if(hovered, [&](const Handle<SceneObject>& object) {
        if (object && hit && hit->IsWithin(*object)) return false;
        Tell(object.Get(), &HoverHandler::OnExit, event);
        return true;
    });
    // Enters run from the innermost object outward, skipping those already hovered.
    for (SceneObject* object = Nearest<HoverHandler>(hit); object;
         object = Nearest<HoverHandler>(object->Parent())) {
        if (std::ranges::find(hovered, object, &Handle<SceneObject>::Get) != hovered.end())
            continue;
        hovered.emplace_back(object);
        Tell(object, &HoverHandler::OnEnter, event);
    }
}

}  // namespace brinvale
