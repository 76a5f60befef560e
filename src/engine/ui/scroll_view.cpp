/*
 * Scrolls a content rectangle inside a view by changing its anchored position. Drag events place
 * the content directly, whereas wheel notches only add to wheelDistance. After each update, Coast
 * glides, slows and springs the content back if no drag is on; during a drag the speed is tracked
 * instead, for the throw on release. Limits supplies the allowed range to all of these, and
 * ScrollBar works entirely through the view's normalised position.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace brinvale {
namespace {

// Rates are per second, of exponential decays.
constexpr float friction = 2.4f;
constexpr float springRate = 12;
constexpr float overshootBraking = 30;
constexpr float wheelRate = 18;
constexpr float velocityTracking = 25;

constexpr float unitsPerNotch = 170;
// Exponential decay never quite reaches zero, so speeds below this are cut to zero.
constexpr float restingSpeed = 8;
constexpr float restingDistance = 0.25f;
/// How much of the finger's movement the content follows just past its end.
constexpr float give = 0.55f;
// Keeps the handle large enough to grab however long the content is.
constexpr float smallestHandle = 0.08f;

// The share of a distance to cover in this time. Two steps of 1/60 s leave as much as one of 1/30
// s, so motion does not depend on the frame rate.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

Vector2 Within(Vector2 point, const Rect& limits) {
    return glm::clamp(point, limits.min, limits.max);
}

Vector2 InSpaceOf(const SceneObject& object, Vector2 screenPoint) {
    return object.InverseTransformPoint({screenPoint, 0});
}

}  // namespace

ScrollView::ScrollView(Config config) : config(config) {
    if (!Object().Find<Mask>()) Object().Add<Mask>();
    Object().Add<TouchArea>();

    RectTransform& frame = config.content.Frame();
    Placement placement = frame.GetPlacement();
    const Vector2 pivot = glm::mix(placement.pivot, anchors::topLeft, Axes());
    // Moving the pivot alone would shift the content. Going from 0.5 to 0 on a width of 400 moves
    // the position by -200, which leaves the rectangle in place.
    placement.position += (pivot - placement.pivot) * placement.size;
    placement.pivot = pivot;
    frame.Place(placement);
}

// In the view's own space, which holds because the content is its direct child. Rotation is not
// taken into account.
Rect ScrollView::ContentRect() const {
    const Rect own = config.content.Frame().LocalRect();
    const Vector2 position = config.content.LocalPosition();
    const Vector2 scale = config.content.LocalScale();
    return {position + own.min * scale, position + own.max * scale};
}

Rect ScrollView::Limits() const {
    const Rect view = Object().Frame().LocalRect();
    const Rect content = ContentRect();
    // Never negative, so the limits stay in order, as the clamp in Within requires.
    const Vector2 hidden = glm::max(content.Size() - view.Size(), 0.0f);
    // Content smaller than the view rests at the top left.
    const Vector2 start =
        Position() + Vector2(view.min.x - content.min.x, view.max.y - content.max.y);
    // Content moves left or up to reveal its far end: 1000 high in a view of 300, it can rise 700
    // from its start.
    return {{start.x - hidden.x, start.y}, {start.x, start.y + hidden.y}};
}

Vector2 ScrollView::Position() const {
    return config.content.Frame().AnchoredPosition();
}

void ScrollView::MoveTo(Vector2 position) {
    config.content.Frame().SetAnchoredPosition({config.horizontal ? position.x : Position().x,
                                                config.vertical ? position.y : Position().y});
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    // The y range starts at the top, hence the reversal: 175 of 700 scrolled down gives 0.75.
    return {InverseLerp(limits.max.x, limits.min.x, Position().x),
            1 - InverseLerp(limits.min.y, limits.max.y, Position().y)};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    // Pending layout could still change the content's size, and with it the limits read below.
    GetEngine().ui.LayOut();
    StopMovement();
    const Rect limits = Limits();
    MoveTo(glm::mix(limits.max, limits.min, glm::clamp(value, 0.0f, 1.0f)));
}

Vector2 ScrollView::VisibleShare() const {
    // The floor of 1 avoids dividing by zero when the content is empty.
    return glm::min(Object().Frame().Size() / glm::max(ContentRect().Size(), 1.0f), 1.0f);
}

bool ScrollView::YieldsDrag(Vector2 direction) const {
    // The larger component decides, and a tie counts as vertical.
    return std::abs(direction.x) > std::abs(direction.y) ? !config.horizontal : !config.vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragged = true;
    // Measured from where the pointer was before this event, so the movement that started the drag
    // is not lost.
    grabOffset = Position() - InSpaceOf(Object(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Disabling the view clears the flag, so what remains of an interrupted drag is ignored.
    if (!dragged) return;
    const Vector2 wanted = InSpaceOf(Object(), event.position) + grabOffset;
    const Vector2 allowed = Within(wanted, Limits());
    const Vector2 pull = (wanted - allowed) * (config.elastic ? give : 0);
    // Resistance grows with the pull, which never reaches the view's size. A finger 200 past the
    // end of a 300 view pulls 110, which shows as about 80. Without elasticity the pull is zero
    // and the content stops at its end.
    MoveTo(allowed + pull / (1.0f + glm::abs(pull) / glm::max(Object().Frame().Size(), 1.0f)));
}

void ScrollView::OnScroll(Vector2 notches) {
    // An ordinary wheel also moves a view that only scrolls sideways.
    const Vector2 direction = config.vertical ? -notches : Vector2(notches.y - notches.x, 0);
    // A throw still under way would otherwise add to the glide. Notches accumulate, so quick turns
    // go further.
    velocity = Vector2(0);
    wheelDistance += direction * unitsPerNotch * Axes();
}

void ScrollView::OnDisable() {
    dragged = false;
    StopMovement();
}

void ScrollView::OnAfterUpdate() {
    const float seconds = GetEngine().clock.RealDelta();
    if (!dragged) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Smoothed over recent frames, so one uneven frame hardly alters the throw, and a finger
        // that rests before release lets the speed die away.
        velocity = Lerp(velocity, (Position() - lastPosition) / seconds,
                        Approach(velocityTracking, seconds));
    }
    // Compares positions rather than listening to the movers, so moves made by
    // SetNormalizedPosition or by layout are reported too.
    if (std::exchange(lastPosition, Position()) != Position()) {
        onScrolled.Invoke(NormalizedPosition());
    }
}

void ScrollView::Coast(float seconds) {
    const Rect limits = Limits();
    Vector2 position = Position();
    if (wheelDistance != Vector2(0)) {
        // Distance beyond the limits is dropped here, so turning back at an end takes effect at
        // once.
        const Vector2 left = Within(position + wheelDistance, limits) - position;
        // Of 170 left, a frame of 1/60 s covers about 26 percent, or 44; the last bit is taken in
        // one step.
        const Vector2 step =
            length(left) < restingDistance ? left : left * Approach(wheelRate, seconds);
        position += step;
        wheelDistance = left - step;
    }
    position += velocity * seconds;

    const Vector2 allowed = Within(position, limits);
    for (const int axis : {0, 1}) {
        const float overshoot = position[axis] - allowed[axis];
        velocity[axis] *= 1 - Approach(overshoot == 0 ? friction : overshootBraking, seconds);
        if (std::abs(velocity[axis]) < restingSpeed) velocity[axis] = 0;
        const bool springs = config.elastic && std::abs(overshoot) > restingDistance;
        // Small overshoots, and any overshoot without elasticity, are removed at once; larger ones
        // shrink gradually.
        position[axis] -= springs ? overshoot * Approach(springRate, seconds) : overshoot;
    }
    // The limits are worked out from the position, so rounding alone must not move it.
    if (length((position - Position()) * Axes()) > 0.01f) MoveTo(position);
}

float ScrollBar::Value() const {
    return config.view.NormalizedPosition()[Axis()];
}

float ScrollBar::HandleShare() const {
    return std::max(config.view.VisibleShare()[Axis()], smallestHandle);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // The handle can move only over what it does not cover: a bar of 300 with a share of 0.25
    // leaves 225, so moving 45 scrolls by 0.2. With everything in view there is no travel.
    const float travel = Object().Frame().Size()[Axis()] * (1 - HandleShare());
    if (travel <= 0) return;
    const Vector2 moved =
        InSpaceOf(Object(), event.position) - InSpaceOf(Object(), event.position - event.delta);
    Vector2 position = config.view.NormalizedPosition();
    position[Axis()] += moved[Axis()] / travel;
    config.view.SetNormalizedPosition(position);
}

void ScrollBar::OnAfterUpdate() {
    const float share = HandleShare();
    config.handle.SetActive(share < 1);
    Vector2 from{0};
    Vector2 to{1};
    // Value 1 with a share of 0.25 spans 0.75 to 1 of the bar. Crosswise the handle keeps the full
    // 0 to 1.
    from[Axis()] = Value() * (1 - share);
    to[Axis()] = from[Axis()] + share;
    config.handle.Frame().Place(Placement::Between(from, to));
}

}  // namespace brinvale
