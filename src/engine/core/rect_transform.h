#pragma once

#include "engine/maths/maths.h"

#include <array>

namespace brinvale {

class SceneObject;

/// Where an interface element lies in its parent's rectangle. Anchors and the pivot are fractions;
/// y is up.
struct Placement {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    /// Of the pivot, from the same fraction of the area between the anchors.
    Vector2 position{0};
    /// Added to the size of the area between the anchors.
    Vector2 size{100};

    bool operator==(const Placement&) const = default;

    /// All of the parent, less the margins.
    static Placement Fill(Insets margins = {});
    /// A fixed size, with its own `anchor` point on that of the parent: At(anchors::topLeft, ...).
    static Placement At(Vector2 anchor, Vector2 size, Vector2 offset = {0, 0});
    /// A fixed size, centred on the parent's `anchor` point.
    static Placement Around(Vector2 anchor, Vector2 size, Vector2 offset = {0, 0});
    /// A strip along one edge of the parent.
    static Placement Top(float height, Insets margins = {});
    static Placement Bottom(float height, Insets margins = {});
    static Placement Left(float width, Insets margins = {});
    static Placement Right(float width, Insets margins = {});
    /// The part of the parent between two fractions, less the margins.
    static Placement Between(Vector2 anchorMin, Vector2 anchorMax, Insets margins = {});
};

namespace anchors {
inline constexpr Vector2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vector2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vector2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchors

/// The rectangle of an interface element; see SceneObject::Frame. The object's local position is
/// that of the pivot.
class RectTransform {
public:
    explicit RectTransform(SceneObject& object) : object(object) {}

    SceneObject& Object() const { return object; }

    const Placement& GetPlacement() const { return placement; }
    void Place(const Placement& value);

    Vector2 AnchorMin() const { return placement.anchorMin; }
    Vector2 AnchorMax() const { return placement.anchorMax; }
    Vector2 Pivot() const { return placement.pivot; }
    Vector2 AnchoredPosition() const { return placement.position; }
    Vector2 SizeDelta() const { return placement.size; }
    void SetAnchorMin(Vector2 value) { Set(&Placement::anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Set(&Placement::anchorMax, value); }
    void SetPivot(Vector2 value) { Set(&Placement::pivot, value); }
    void SetAnchoredPosition(Vector2 value) { Set(&Placement::position, value); }
    void SetSizeDelta(Vector2 value) { Set(&Placement::size, value); }

    /// The lower-left and upper-right corners, each from its anchor.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }

    Vector2 Size() const { return size; }
    /// Whatever the anchors are.
    void SetSize(Vector2 value);
    /// Around the pivot, in the object's own space.
    Rect LocalRect() const { return {-placement.pivot * size, (1.0f - placement.pivot) * size}; }
    /// Bottom-left, top-left, top-right, bottom-right. Under a canvas these are screen pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright rectangle around the corners.
    Rect WorldRect() const;

private:
    friend class SceneObject;

    void Set(Vector2 Placement::*field, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    Rect ParentRect() const;
    /// Where an anchored position of zero lies, in the parent's space.
    Vector2 Origin() const;
    /// Works the size and local position out again, and the children's if they depend on them.
    void Refresh();

    SceneObject& object;
    Placement placement;
    Vector2 size{0};
    Rect lastRect;
};

}  // namespace brinvale
