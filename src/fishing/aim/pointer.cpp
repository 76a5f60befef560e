/*
 * Turns drags on the screen into a throw point on the water. Each accepted position is clamped to
 * the drag limits, cast as a ray through the camera and pulled into the allowed shape, and the
 * result goes to the session's values, the marker and the ring. OnStart must first derive the
 * limits and shape from the layout. From the cast until ResumePointerAnimation, `canDrag` keeps
 * the aim fixed.
 */
#include "fishing/aim/pointer.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "fishing/aim/pointer_3d.h"
#include "fishing/fishing_place.h"
#include "foundations/util/poly.h"

namespace brinvale {
namespace {

constexpr float rayLength = 512;
constexpr float radiusPerDeviation = 8;
constexpr int deviationCandidates = 19;

// Drops the height, so that the polygon tests work on the x-z plane; their second coordinate is
// the world's z.
Vector2 OnWater(Vector3 point) {
    return {point.x, point.z};
}

}  // namespace

// The size is taken before any drag changes it, because OnDrag scales from this original.
void Pointer::OnCreate() {
    originalSize = Object().Frame().Size();
    config.publishes.fishPosNormalized.SetValue({0.5f, 0.5f, 0});
}

void Pointer::OnStart() {
    config.publishes.pointer2DPosition.SetValue(Object().Position());
    // Uses the hit as it is: the polygon that CalculateThrowInPoint tests against is only filled
    // by the next call.
    if (const auto hit = WaterAt(Object().Position())) SetThrowInPosAndPointer3DPos(*hit);
    CalculatePanelCorners3DPositions();
}

void Pointer::CalculatePanelCorners3DPositions() {
    const std::string location = config.reads.place.location();
    const Resources& resources = GetEngine().resources;
    const Rect container = config.area.shapeContainer.WorldRect();
    const Rect panel = Object().Parent()->Frame().WorldRect();

    if (config.area.shapeMode == ThrowInShapeMode::squared) {
        movementLimits =
            ThrowInSquaredShape::Load(resources, location, container).ActionPanel.value_or(panel);
        return SetSquaredLimits(movementLimits);
    }
    // This is the pointer's own rectangle, so it has to be read before a drag moves or shrinks it.
    movementLimits = Object().Frame().WorldRect();
    // Corners are cast onto the water one by one, and those whose ray hits nothing are left out.
    // Points are appended, so this belongs to a single run at the start.
    for (const Vector2 corner : ThrowInShape::Load(resources, location, container).Points) {
        if (const auto hit = WaterAt(corner)) shape3DPoints.push_back(OnWater(*hit));
    }
    SetSquaredLimits(panel);
}

void Pointer::SetSquaredLimits(const Rect& panel) {
    // The corners go round the rectangle, bottom left, top left, top right, bottom right, so they
    // form a polygon that does not cross itself. The array of limits below must keep the same
    // order.
    const std::array corners{panel.min, Vector2(panel.min.x, panel.max.y), panel.max,
                             Vector2(panel.max.x, panel.min.y)};
    const std::array limits{&config.publishes.minLeftLimit, &config.publishes.maxLeftLimit,
                            &config.publishes.maxRightLimit, &config.publishes.minRightLimit};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (const auto hit = WaterAt(corners[i])) panelCorner3DPositions[i] = OnWater(*hit);
        limits[i]->SetValue(Vector3(panelCorner3DPositions[i], 0));
    }
}

void Pointer::OnBeginDrag(const PointerEvent&) {
    if (!canDrag) return;
    dragging = true;
    config.publishes.startDraggingEvent.Raise();
}

void Pointer::OnDrag(const PointerEvent& event) {
    if (!dragging || !canDrag) return;

    // Taken once, before the resize below, so that the clamp and the published fractions share the
    // same limits.
    const Rect limits = DragLimits();
    const Vector2 position = glm::clamp(event.position, limits.min, limits.max);
    Object().SetPosition(Vector3(position, 0));
    // The limits are swapped on purpose: the top gives 0 and the smallest scale, the bottom 1 and
    // the largest. With scales of 0.6 and 1.4, halfway gives 1.0.
    const float nearness = InverseLerp(movementLimits.max.y, movementLimits.min.y, position.y);
    Object().Frame().SetSize(originalSize *
                             Lerp(config.look.minScale, config.look.maxScale, nearness));

    PublishNormalizedPosition(limits);
    CalculateThrowInPoint();
    config.publishes.pointer2DPosition.SetValue(Object().Position());
}

void Pointer::OnEndDrag(const PointerEvent&) {
    if (!canDrag) return;
    dragging = false;
    CalculateThrowInPoint();
    config.publishes.endDraggingEvent.Raise();
}

// Keeps the frame inside at the left, right and bottom, while its pivot may reach the top edge. A
// frame of 100 by 60 with its pivot in the middle moves the minimum by 50 and 30, and the maximum
// by 50 sideways only.
Rect Pointer::DragLimits() const {
    if (!config.look.fitWithPointerSize) return movementLimits;
    const RectTransform& frame = Object().Frame();
    const Vector2 size = frame.WorldRect().Size();
    return {movementLimits.min + size * Vector2(0.5f, frame.Pivot().y),
            movementLimits.max - Vector2(size.x / 2, 0)};
}

void Pointer::PublishNormalizedPosition(const Rect& limits) {
    const Vector3 position = Object().Position();
    config.publishes.fishPosNormalized.SetValue(
        {InverseLerp(limits.min.x, limits.max.x, position.x),
         InverseLerp(limits.min.y, limits.max.y, position.y), 0});
}

// Gives the first hit within 512 units, or nothing, in which case callers leave their last value
// standing.
std::optional<Vector3> Pointer::WaterAt(Vector2 screenPoint) const {
    const auto hit =
        Raycast(GetEngine(), config.area.myCamera.ScreenPointToRay(screenPoint), rayLength);
    return hit ? std::optional(hit->point) : std::nullopt;
}

// A point outside the shape is replaced by the polygon's nearest one, at the height of the
// original hit.
void Pointer::CalculateThrowInPoint() {
    const auto hit = WaterAt(Object().Position());
    if (!hit) return;
    Vector2 point = OnWater(*hit);
    if (!Poly::ContainsPoint(shape3DPoints, point))
        point = GetClosesPointOfPoly(shape3DPoints, point);
    SetThrowInPosAndPointer3DPos({point.x, hit->y, point.y});
}

void Pointer::SetThrowInPosAndPointer3DPos(Vector3 point) {
    // Published first, because KeepRingOverMarker reads the throw point back from this value.
    config.publishes.throwInPosition.SetValue(point);
    if (!pointer3D) pointer3D = config.look.pointer3DTemplate();
    pointer3D->Object().SetPosition(point);
    KeepRingOverMarker();
}

void Pointer::KeepRingOverMarker() {
    const Vector2 marker(
        config.area.myCamera.WorldToScreenPoint(config.publishes.throwInPosition.Value));
    const Canvas* canvas = Canvas::RootOf(Object());
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // The offset is in screen pixels and the frame in canvas units: 30 pixels at a scale factor of
    // 1.5 are 20 units. The ring thus stays on the marker even where the shape has pulled the
    // point away from the pointer.
    config.look.ring.Frame().SetAnchoredPosition((marker - Vector2(Object().Position())) / scale);
}

// Moves only the published throw point, so the marker stays where the player aimed. A deviation of
// 0.5 gives a radius of 4. Candidates must lie within the panel's corners on the water, and if
// none does the point is kept.
void Pointer::CalculateDeviation() {
    const float radius = config.reads.throwInDeviation.Value() * radiusPerDeviation;
    if (radius == 0) return;

    for (int i = 0; i < deviationCandidates; ++i) {
        const Vector3 candidate =
            config.publishes.throwInPosition.Value + RandomPointOnCircleEdge(radius);
        if (Poly::ContainsPoint(panelCorner3DPositions, OnWater(candidate)))
            return config.publishes.throwInPosition.SetValue(candidate);
    }
    Log("To prevent overload, we keep throwInPosition after 20 attempts of getting random "
        "position, despite its deviation");
}

Vector3 Pointer::RandomPointOnCircleEdge(float radius) const {
    // Normalizing puts the offset on the edge, so the miss is exactly `radius` long, and its zero
    // y keeps the water's height.
    const Vector2 offset = Normalized(Random().InsideUnitCircle()) * radius;
    return {offset.x, 0, offset.y};
}

void Pointer::SetShown(bool shown) {
    config.look.pointerImage.SetEnabled(shown);
    config.look.circlesImage.SetEnabled(shown);
    // Touches go off with the images, or a hidden pointer could still be dragged.
    config.look.raycastAreaImage.SetTakesTouches(shown);
}

void Pointer::StopPointerAnimationAndDisableItsMovement() {
    // Settles the point from the final position before dragging is locked and the marker fixed.
    CalculateThrowInPoint();
    canDrag = false;
    if (pointer3D) pointer3D->Fix();
}

void Pointer::ResumePointerAnimation() {
    canDrag = true;
    // The fish has had the rod's attention since the cast.
    PublishNormalizedPosition(DragLimits());
    if (pointer3D) pointer3D->Show();
}

void Pointer::Hide3DPointer() {
    // There is no marker until a ray has hit the water.
    if (pointer3D) pointer3D->Hide();
}

}  // namespace brinvale
