/*
 * Turns one bend value into the lean, the blend shapes and the places of the guides. After each
 * update the bend comes from SetDownStruggle, unless a clip is writing the two blend shape values
 * itself.
 */
#include "fishing/tackle/rod/rod_struggle.h"

#include "engine/world/mesh_renderer.h"

namespace brinvale {
namespace {

constexpr float fullBending = 100;

}  // namespace

void GetBlendValues::SetPosition(float blend, float upBlend) {
    // Bending up is added as an offset from the straight place, so 0 and 0 give the straight rod.
    Object().SetLocalPosition(Lerp(config.minValuePosition, config.maxValuePosition, blend) +
                              (config.upValuePosition - config.minValuePosition) * upBlend);
}

void RodStruggle::SetDownStruggle(float value) {
    Vector3 angles = config.rodTrans.LocalEulerAngles();
    angles.z = Lerp(config.minXRot, config.maxXRot, value);
    config.rodTrans.SetLocalEulerAngles(angles);
    normalizedVal = value;
}

void RodStruggle::OnAfterUpdate() {
    if (!animatingValues) {
        downBlendshapeValue = Lerp(0, fullBending, normalizedVal);
        upBlendshapeValue = 0;
    }
    // Comes before the null check, so that the points move without a body too.
    CalculateTipsPosition();
    if (!config.meshRenderer) return;
    config.meshRenderer->SetBlendShapeWeight(0, downBlendshapeValue);
    config.meshRenderer->SetBlendShapeWeight(1, upBlendshapeValue);
}

void RodStruggle::CalculateTipsPosition() {
    for (GetBlendValues* point : config.blendingPoints) {
        point->SetPosition(downBlendshapeValue / fullBending, upBlendshapeValue / fullBending);
    }
}

}  // namespace brinvale
