/*
 * Keeps enabled canvases in the engine's list in ascending sort order, and finds the object that a
 * touch hits within one of them. ObjectAt walks the canvas's tree depth first, narrowing an
 * Inherited on the way down by the groups and masks it passes.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace brinvale {
namespace {

bool TakesTouchAt(const SceneObject& object, Vector2 point) {
    return std::ranges::any_of(object.Components(), [point](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->IsEnabled() && graphic->TakesTouches() && graphic->Covers(point);
    });
}

SceneObject* TopmostAt(SceneObject& object, Vector2 point, Inherited inherited,
                       std::uint32_t ignoredLayers) {
    inherited.Pass(object);
    if (!inherited.takesTouches || !inherited.clip.Contains(point)) return nullptr;
    // Later children are tried before earlier ones, and all of them before their parent.
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        SceneObject& child = object.Child(index);
        // A nested canvas is left to its own ObjectAt, since its sort order may place it
        // elsewhere.
        if (!child.IsActiveInHierarchy() || child.IsDoomed() || child.Find<Canvas>()) continue;
        if (SceneObject* hit = TopmostAt(child, point, inherited, ignoredLayers)) return hit;
    }
    // This skips the object alone, not its children: an `ignoredLayers` of 8 ignores layer 3.
    const bool ignored = ignoredLayers >> object.layer & 1;
    return !ignored && TakesTouchAt(object, point) ? &object : nullptr;
}

}  // namespace

Canvas::Canvas(Config config) : sortOrder(config.sortOrder) {
    RectTransform& frame = Object().Frame();
    if (RootOf(Object())) return;
    const Vector2 screen = GetEngine().ScreenSize();
    // At a scale of 2, a 1920 by 1080 screen gets a 960 by 540 rectangle, which covers it once
    // scaled.
    frame.Place(Placement::Around(anchors::center, screen / config.scaleFactor, screen / 2.0f));
    Object().SetLocalScale(config.scaleFactor);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.Find<Canvas>();
}

float Canvas::ScaleFactor() const {
    return RootOf(Object())->Object().LocalScale().x;
}

void Canvas::SetSortOrder(int value) {
    sortOrder = value;
    if (!IsActiveAndEnabled()) return;
    // Takes the canvas out and puts it back at its new place, after its equals.
    OnDisable();
    OnEnable();
}

SceneObject* Canvas::ObjectAt(Vector2 point, std::uint32_t ignoredLayers) const {
    return TopmostAt(Object(), point, Inherited::AtCanvas(Object()), ignoredLayers);
}

void Canvas::OnEnable() {
    auto& canvases = GetEngine().ui.canvases;
    canvases.insert(std::ranges::upper_bound(canvases, sortOrder, {}, &Canvas::sortOrder), this);
}

void Canvas::OnDisable() {
    std::erase(GetEngine().ui.canvases, this);
}

}  // namespace brinvale
