/*
 * Turns anchored placements into a size and a local position, and passes changes down the tree.
 * The Placement factories only build values; a RectTransform takes one in Place, where its setters
 * also end, and Refresh derives the rest from the parent's rectangle. A parent must therefore be
 * laid out before its children.
 */
#include "engine/core/rect_transform.h"

#include "engine/core/scene_object.h"

namespace brinvale {
namespace {

// Here min and max are measured from the lower and upper anchors. With a pivot of 0.5, offsets of
// -40 and 60 give position 10 and size 100, which OffsetMin and OffsetMax turn back into -40 and
// 60.
Placement FromOffsets(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 min,
                      Vector2 max) {
    return {anchorMin, anchorMax, pivot, min + (max - min) * pivot, max - min};
}

}  // namespace

Placement Placement::Between(Vector2 anchorMin, Vector2 anchorMax, Insets margins) {
    return FromOffsets(anchorMin, anchorMax, anchors::center, {margins.left, margins.bottom},
                       {-margins.right, -margins.top});
}

Placement Placement::Fill(Insets margins) {
    return Between({0, 0}, {1, 1}, margins);
}

Placement Placement::At(Vector2 anchor, Vector2 size, Vector2 offset) {
    return {anchor, anchor, anchor, offset, size};
}

Placement Placement::Around(Vector2 anchor, Vector2 size, Vector2 offset) {
    return {anchor, anchor, anchors::center, offset, size};
}

Placement Placement::Top(float height, Insets margins) {
    // Overwrites the caller's bottom margin. Height 40 with a top margin of 10 gives -50, so the
    // strip runs from -50 to -10 below the parent's top edge.
    margins.bottom = -margins.top - height;
    return Between(anchors::topLeft, anchors::topRight, margins);
}

Placement Placement::Bottom(float height, Insets margins) {
    margins.top = -margins.bottom - height;
    return Between(anchors::bottomLeft, anchors::bottomRight, margins);
}

Placement Placement::Left(float width, Insets margins) {
    margins.right = -margins.left - width;
    return Between(anchors::bottomLeft, anchors::topLeft, margins);
}

Placement Placement::Right(float width, Insets margins) {
    margins.left = -margins.right - width;
    return Between(anchors::bottomRight, anchors::topRight, margins);
}

void RectTransform::Place(const Placement& value) {
    // A handler that places the same value again sets off no further refresh.
    if (value == placement) return;
    placement = value;
    Refresh();
}

void RectTransform::Set(Vector2 Placement::*field, Vector2 value) {
    Placement changed = placement;
    changed.*field = value;
    Place(changed);
}

Vector2 RectTransform::OffsetMin() const {
    return placement.position - placement.size * placement.pivot;
}

Vector2 RectTransform::OffsetMax() const {
    return placement.position + placement.size * (1.0f - placement.pivot);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    Place(FromOffsets(placement.anchorMin, placement.anchorMax, placement.pivot, min, max));
}

void RectTransform::SetSize(Vector2 value) {
    // Takes off what the anchors already contribute: stretched across a parent 800 wide, a width
    // of 300 needs a delta of -500.
    SetSizeDelta(value - ParentRect().Size() * (placement.anchorMax - placement.anchorMin));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    return {object.TransformPoint({rect.min.x, rect.min.y, 0}),
            object.TransformPoint({rect.min.x, rect.max.y, 0}),
            object.TransformPoint({rect.max.x, rect.max.y, 0}),
            object.TransformPoint({rect.max.x, rect.min.y, 0})};
}

Rect RectTransform::WorldRect() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const Vector2 corner : corners) {
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = object.Parent();
    return parent && parent->HasFrame() ? parent->frame->LocalRect() : Rect{};
}

// Starts from the parent's lower-left corner, since the parent's own space is centred on its
// pivot, and goes the pivot's fraction of the way between the anchors.
Vector2 RectTransform::Origin() const {
    const Rect parent = ParentRect();
    return parent.min +
           parent.Size() * glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
}

void RectTransform::Refresh() {
    const Vector2 oldSize = size;
    size = ParentRect().Size() * (placement.anchorMax - placement.anchorMin) + placement.size;
    object.StoreLocalPosition({Origin() + placement.position, object.LocalPosition().z});

    // Children depend on this rectangle alone, so they are left out when it is unchanged. A new
    // pivot moves it without resizing: the children refresh, but OnResized is not sent.
    if (std::exchange(lastRect, LocalRect()) == LocalRect()) return;
    for (SceneObject& child : object.Children()) {
        if (child.HasFrame()) child.frame->Refresh();
    }
    if (size == oldSize) return;
    object.Notify(&Component::OnResized);
    // A layout around it has to make room.
    if (object.Parent()) object.Parent()->Notify(&Component::OnChildrenChanged);
}

}  // namespace brinvale
