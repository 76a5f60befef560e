/*
 * Works out how much room an object asks for and gives layout groups their shared tools. Groups
 * collect their children with Members, measure them through MeasureObject, which can descend into
 * nested groups, and write the results back with PlaceMember. Changed settings do not move
 * anything at once: they are reported to the engine's Interface, which lays out later.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/engine.h"

namespace brinvale {
namespace {

// T need not derive from Component, as with Measurable, so the cast goes by the component's
// dynamic type. The first enabled match wins.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* match = dynamic_cast<T*>(component.get());
        if (match && component->IsEnabled()) return match;
    }
    return nullptr;
}

}  // namespace

Extent MeasureObject(SceneObject& object, int axis) {
    const float size = object.Frame().Size()[axis];
    auto* measurable = FindEnabled<Measurable>(object);
    const Extent content = measurable ? measurable->Measure(axis) : Extent{size, size};
    const auto* element = FindEnabled<LayoutElement>(object);
    if (!element) return content;

    const LayoutElement::Config& wish = element->Settings();
    const std::optional<float> fixed = axis == 0 ? wish.width : wish.height;
    const std::optional<float> min = axis == 0 ? wish.minWidth : wish.minHeight;
    const float flexible = axis == 0 ? wish.flexibleWidth : wish.flexibleHeight;
    Extent extent = content;
    // A size or a weight replaces the content's wishes entirely. Width 50 with minWidth 20 gives
    // min 20 and preferred 50; a weight of 1 alone gives 0, 0 and 1.
    if (fixed || flexible > 0) extent = {fixed.value_or(0), fixed.value_or(0), flexible};
    extent.min = min.value_or(extent.min);
    // A minimum above the preferred size raises it, so min never exceeds preferred when an element
    // has its say.
    extent.preferred = std::max(extent.preferred, extent.min);
    return extent;
}

void LayoutElement::Configure(const Config& value) {
    config = value;
    Invalidate();
}

void LayoutElement::Invalidate() {
    GetEngine().ui.InvalidateLayout(Object());
}

void LayoutController::Invalidate() {
    GetEngine().ui.InvalidateLayout(Object());
}

LayoutGroup::LayoutGroup(Insets padding, Vector2 alignment)
    : padding(padding), alignment(alignment) {
    Object().Frame();
}

const std::vector<SceneObject*>& LayoutGroup::Members() {
    // One list is refilled by each call, so a reference from an earlier call shows the new
    // contents.
    members.clear();
    for (SceneObject& child : Object().Children()) {
        if (!child.IsActive() || child.IsDoomed() || !child.HasFrame()) continue;
        const auto* element = FindEnabled<LayoutElement>(child);
        if (!element || !element->Settings().ignore) members.push_back(&child);
    }
    return members;
}

Vector2 LayoutGroup::Size() const {
    return Object().Frame().Size();
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::StartOffset(int axis, float length) const {
    // Spare room of 100 at alignment 0.5 starts the content 50 in. If the content is too long,
    // spare is negative and the overhang is split in the same way.
    const float spare = Size()[axis] - PaddingAlong(axis) - length;
    return axis == 0 ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::PlaceMember(SceneObject& member, int axis, float offset, float length) {
    Placement placement = member.Frame().GetPlacement();
    // Joining both anchors makes size the actual length. The other axis is left alone, so the two
    // passes do not undo each other.
    placement.anchorMin[axis] = placement.anchorMax[axis] = anchors::topLeft[axis];
    placement.size[axis] = length;
    // Offsets grow downwards but y grows upwards: offset 10 and length 30 put the low edge at -40,
    // and a pivot of 0.5 at -25.
    const float lowEdge = axis == 0 ? offset : -offset - length;
    placement.position[axis] = lowEdge + length * placement.pivot[axis];
    member.Frame().Place(placement);
}

}  // namespace brinvale
