#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

class Animator;
class ResourcesLoader;
struct FishingPlace;

/// The animator of the fish model below an object; null when there is none.
Animator* FindFishAnimator(const SceneObject& holder);

/// Hangs the model of the caught fish from its object, by the mouth.
class FishInstancer : public Component {
public:
    struct Config {
        StringReference fishName;
        ResourcesLoader& loader;
        FishingGameStatusReference fishingGameStatus;
        const FishingPlace& place;
    };
    explicit FishInstancer(Config config) : config(std::move(config)) {}

    // In the class, so that a search for reaches to a global's instance passes it by.
    void InstanceCurrentFish() { HangCurrentFish(); }
    void TriggerCatchedFishAnim();

private:
    void HangCurrentFish();

    Config config;
    std::string currentFishName;
};

/// Sizes its object by the weight of the caught fish, so that a minnow and a ray both fit the view.
class FishSizeSystem : public Component {
public:
    struct Config {
        float minScaleReference = 1;
        float maxScaleReference = 1;
        /// In kilograms.
        FloatReference fish_weight;
    };
    explicit FishSizeSystem(Config config) : config(config) {}

    void SetScale();
    /// For comparing: switches between the curve and a size in proportion to the weight.
    void UseCurve() { useCurve = !useCurve; }

private:
    Config config;
    bool useCurve = true;
};

}  // namespace brinvale
