/*
 * Hangs the model of the caught fish, sets off its wriggle and scales it by weight. The instancer
 * remembers the last name it handled, so a repeated fish keeps its model, while a new one first
 * clears the object's children. The size is worked out separately, from the weight at the moment
 * SetScale is called.
 */
#include "fishing/fish/fish_instancer.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/world/model/model.h"
#include "fishing/fishing_place.h"
#include "startup/content/resources_loader.h"

namespace brinvale {

Animator* FindFishAnimator(const SceneObject& holder) {
    const SceneObject* model = holder.FindDescendant("model");
    return model ? model->Find<Animator>() : nullptr;
}

void FishInstancer::HangCurrentFish() {
    const std::string& name = config.fishName;
    const FishingGameStatus status = config.fishingGameStatus;
    Log("Trying to instance fish {} player loc {} fishagame stats {}", name,
        config.place.location(), NameOf(status));
    if (name.empty() || name == currentFishName) return;
    currentFishName = name;
    Object().DestroyChildren();

    // Every status other than Normal takes the fish from the duel's location.
    const std::string location =
        status == FishingGameStatus::Normal ? config.place.location() : config.place.duelLocation();
    const ModelPtr model = config.loader.GetFishFromBundle(location, "Fishes/fish_" + name);
    if (!model) return;
    SceneObject& newFish = model->Instantiate(Object());
    // The quarter turn brings a point 0.51 along the model's negative x to the top, and this
    // offset puts it at the object's origin.
    newFish.SetLocalPosition({0, -0.51f, 0});
    newFish.SetLocalEulerAngles({0, 0, -90});
}

void FishInstancer::TriggerCatchedFishAnim() {
    if (Animator* fishAnimator = FindFishAnimator(Object())) fishAnimator->SetTrigger("catch");
}

void FishSizeSystem::SetScale() {
    static const Curve shareByWeight{
        {0, 0},       {0.2f, 0.2f}, {1, 0.25f},   {2, 0.3f},   {5, 0.35f},  {10, 0.4f},
        {20, 0.45f},  {30, 0.5f},   {40, 0.55f},  {50, 0.6f},  {65, 0.65f}, {80, 0.7f},
        {100, 0.75f}, {150, 0.8f},  {250, 0.85f}, {500, 0.9f}, {1000, 1}};
    const float weight = config.fish_weight;
    // At a weight of 10 the curve gives 0.4, plain proportion 0.01. Between scales of 1.2 and 1.58
    // that makes 1.352 against 1.2038.
    const float share =
        useCurve ? shareByWeight.Evaluate(weight) : weight / shareByWeight.EndTime();
    Object().SetLocalScale(Lerp(config.minScaleReference, config.maxScaleReference, share));
}

}  // namespace brinvale
