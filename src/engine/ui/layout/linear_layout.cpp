/*
 * Lines children up along a main axis and sizes them crosswise one by one. Along the main axis,
 * MeasureMembers leaves each child's wishes in extents and returns their total, from which
 * ArrangeAlong decides how far all of them shrink or grow. ArrangeAcross needs no total and
 * measures each child again.
 */
#include "engine/ui/layout/linear_layout.h"

#include "engine/core/scene_object.h"

namespace brinvale {

LinearLayout::LinearLayout(int mainAxis, const Config& config)
    : LayoutGroup(config.padding, config.alignment),
      mainAxis(mainAxis),
      spacing(config.spacing),
      stretch(config.stretch),
      equalShares(config.equalShares) {}

Extent LinearLayout::MeasureMembers(int axis) {
    const bool along = axis == mainAxis;
    // Lengths add up along the axis, while across it the largest child counts: 50 and 30 with
    // spacing 10 make 90 along and 50 across.
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    extents.clear();
    Extent total;
    for (SceneObject* member : Members()) {
        Extent extent = along && equalShares ? Extent{.flexible = 1} : MeasureObject(*member, axis);
        // A stretched child's size is this layout's own doing, and must not hold it open.
        if (!along && stretch) extent.min = 0;
        // The gap enters the totals only, not the child's own extent, and the first child has
        // none.
        const float gap = along && !extents.empty() ? spacing : 0;
        total = {join(total.min, extent.min + gap), join(total.preferred, extent.preferred + gap),
                 join(total.flexible, extent.flexible)};
        extents.push_back(extent);
    }
    return total;
}

Extent LinearLayout::Measure(int axis) {
    const Extent total = MeasureMembers(axis);
    // Crosswise weights concern only this layout's own children and are not passed on to a layout
    // around it.
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis),
            axis == mainAxis ? total.flexible : 0};
}

void LinearLayout::Arrange(int axis) {
    axis == mainAxis ? ArrangeAlong() : ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong() {
    const Extent total = MeasureMembers(mainAxis);
    const float room = Size()[mainAxis] - PaddingAlong(mainAxis);
    // Every child gives way by the same fraction: with a total minimum of 100, a total preference
    // of 200 and room for 150, each stands halfway between its two sizes.
    const float comfort = InverseLerp(total.min, total.preferred, room);
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

    // Spare room counts as content once a child has a weight, so the row then fills the room;
    // otherwise alignment places the leftover.
    float offset = StartOffset(mainAxis, Lerp(total.min, total.preferred, comfort) + spare);
    auto extent = extents.begin();
    // Extents are matched by position, so the members must be the same and in the same order as
    // when they were measured.
    for (SceneObject* member : Members()) {
        float length = Lerp(extent->min, extent->preferred, comfort);
        // Spare room of 60 over weights 1 and 2 adds 20 and 40.
        if (spare > 0) length += spare * extent->flexible / total.flexible;
        PlaceMember(*member, mainAxis, offset, length);
        offset += length + spacing;
        ++extent;
    }
}

void LinearLayout::ArrangeAcross(int axis) {
    const float room = std::max(Size()[axis] - PaddingAlong(axis), 0.0f);
    for (SceneObject* member : Members()) {
        const Extent extent = stretch ? Extent{.flexible = 1} : MeasureObject(*member, axis);
        // The minimum wins over the room: preferred 150 and minimum 120 in a room of 100 give 120,
        // which overhangs.
        const float length =
            std::max(extent.min, extent.flexible > 0 ? room : std::min(room, extent.preferred));
        PlaceMember(*member, axis, StartOffset(axis, length), length);
    }
}

}  // namespace brinvale
