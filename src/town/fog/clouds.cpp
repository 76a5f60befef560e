/*
 * Hides, shows and melts two cloud banks according to the fog layer. Show sets them at once, while
 * DisolveCloud starts a routine that ends by raising cloudHasDisolved.
 */
#include "town/fog/clouds.h"

#include "engine/core/scene_object.h"
#include "model/town/fog_info.h"

namespace brinvale {

void CloudsSystem::Show() {
    const int layer = config.fogInfo.fog_layer;
    // At layer 0 both banks stand, at layer 1 only the second, at layer 2 neither.
    if (config.disolveCloudGO1) config.disolveCloudGO1->SetActive(layer < 1);
    if (config.disolveCloudGO2) config.disolveCloudGO2->SetActive(layer < 2);
    if (config.removeEffectClouds) config.removeEffectClouds->SetActive(false);
}

void CloudsSystem::DisolveCloud() {
    const int layer = config.fogInfo.fog_layer;
    SceneObject* cloud = layer == 1   ? config.disolveCloudGO1
                         : layer == 2 ? config.disolveCloudGO2
                                      : nullptr;
    if (layer == 2 && config.disolveCloudGO1) config.disolveCloudGO1->SetActive(false);
    // A bank that is already hidden starts no routine, so cloudHasDisolved is not raised for it.
    if (cloud && cloud->IsActive()) StartRoutine(Dissolve(*cloud));
}

// The bank sinks and thins out into the ground.
Routine CloudsSystem::Dissolve(SceneObject& cloud) {
    const Vector3 scale = cloud.LocalScale();
    const Vector3 place = cloud.LocalPosition();
    SceneObject* puff = config.removeEffectClouds;
    const Vector3 puffScale = puff ? puff->LocalScale() : Vector3(1);
    if (puff) {
        puff->SetPosition(cloud.Position());
        puff->SetActive(true);
    }
    const float start = Now();
    while (Now() - start < dissolveTime) {
        const float t = (Now() - start) / dissolveTime;
        if (puff) puff->SetLocalScale(puffScale * (1 - t));
        // Halfway, at t = 0.5, the bank is 1.15 times as wide, half as tall and 3 units lower.
        cloud.SetLocalScale(
            Vector3(scale.x * (1 + t * 0.3f), scale.y * (1 - t), scale.z * (1 + t * 0.3f)));
        cloud.SetLocalPosition(place - Vector3(0, 6 * t, 0));
        co_await NextFrame();
    }
    cloud.SetActive(false);
    if (puff) {
        puff->SetActive(false);
        puff->SetLocalScale(puffScale);
    }
    // Restored only after hiding, so that nobody sees the bank spring back and Show can use it
    // again at full size.
    cloud.SetLocalScale(scale);
    cloud.SetLocalPosition(place);
    config.cloudHasDisolved.Raise();
}

}  // namespace brinvale
