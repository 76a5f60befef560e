/*
 * Gives graphics their rectangle and tests touches by taking the screen point back into the
 * object's own space.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"

namespace brinvale {

Graphic::Graphic(Color color, bool takesTouches) : color(color), takesTouches(takesTouches) {
    Object().Frame();
}

Rect Graphic::LocalRect() const {
    return Object().Frame().LocalRect();
}

bool Graphic::Covers(Vector2 screenPoint) const {
    const glm::mat2 axes(Object().WorldMatrix());
    // Axes squashed flat have no inverse, so such an object covers nothing.
    if (glm::determinant(axes) == 0) return false;
    return LocalRect().Contains(glm::inverse(axes) * (screenPoint - Vector2(Object().Position())));
}

}  // namespace brinvale
