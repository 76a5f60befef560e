/*
 * Sizes an object's own rectangle, either to what its content prefers or to a ratio of width to
 * height. Arrange gets one axis per call and reads sizes as they stand then, so the modes that
 * derive one length from the other act only in the pass of the derived axis.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/core/scene_object.h"

namespace brinvale {
namespace {

/// Leaves the other axis exactly as it is, and lets rounding errors rest.
void SetLength(RectTransform& frame, int axis, float length) {
    // Only the difference is added to the size delta, so whatever stretched anchors contribute to
    // the size stays in it.
    const float change = length - frame.Size()[axis];
    if (std::abs(change) < 1e-3f) return;
    Vector2 sizeDelta = frame.SizeDelta();
    sizeDelta[axis] += change;
    frame.SetSizeDelta(sizeDelta);
}

}  // namespace

void ContentFitter::Arrange(int axis) {
    if (axis == 0 ? config.width : config.height) {
        SetLength(Object().Frame(), axis, MeasureObject(Object(), axis).preferred);
    }
}

void AspectFitter::Arrange(int axis) {
    if (!(config.ratio > 0)) return;
    RectTransform& frame = Object().Frame();
    if (config.mode == Mode::HeightFromWidth) {
        if (axis == 1) SetLength(frame, 1, frame.Size().x / config.ratio);
    } else if (config.mode == Mode::WidthFromHeight) {
        if (axis == 0) SetLength(frame, 0, frame.Size().y * config.ratio);
    } else if (Object().Parent()->HasFrame()) {
        // Anchored to the whole parent, the object hears of every change of its size.
        const Vector2 room = Object().Parent()->Frame().Size();
        const float fullHeight = room.y * config.ratio;
        const float width = config.mode == Mode::FitInParent ? std::min(room.x, fullHeight)
                                                             : std::max(room.x, fullHeight);
        // The anchors span the parent, so the size is stored relative to it. At ratio 1 in a 200
        // by 100 parent, fitting gives 100 by 100, stored as (-100, 0), and covering gives 200 by
        // 200, stored as (0, 100).
        frame.Place({.anchorMin = {0, 0},
                     .anchorMax = {1, 1},
                     .pivot = frame.Pivot(),
                     .size = Vector2(width, width / config.ratio) - room});
    }
}

}  // namespace brinvale
