/*
 * Copies placement between objects, every frame, once at the start, or on call for interface
 * elements.
 */
#include "foundations/effects/copy_placement.h"

namespace brinvale {

void CopyPosition::OnAfterUpdate() {
    if (!config.targetPosition) return;
    const glm::bvec3 copied(config.copyX, config.copyY, config.copyZ);
    // With a bool vector, mix selects instead of blending: the target's coordinate where true, the
    // object's own where false.
    Object().SetPosition(glm::mix(Object().Position(), config.targetPosition->Position(), copied) +
                         config.offset);
}

void CopyTransformValues::OnStart() {
    if (!targetTransform) return;
    Object().SetPosition(targetTransform->Position());
    Object().SetRotation(targetTransform->Rotation());
    Object().SetLocalScale(targetTransform->LocalScale());
}

void CopyRectTransformValues::CopyAndApplyValues() {
    Placement placement = config.originRect.GetPlacement();
    // The target keeps its own pivot, which the origin's would otherwise replace.
    placement.pivot = config.targetRect.Pivot();
    config.targetRect.Place(placement);
}

}  // namespace brinvale
