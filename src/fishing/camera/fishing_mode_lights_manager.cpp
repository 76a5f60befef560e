/*
 * Hides a location's own lights by name, turns the fishing scene's on, and sets two of them from a
 * table of strengths per location. SetMatchmakingLights changes only the interface light, and
 * ResetLights brings both back to the loaded location's values.
 */
#include "fishing/camera/fishing_mode_lights_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/world/light.h"
#include "fishing/fishing_place.h"

namespace brinvale {
namespace {

struct Intensities {
    float fishes;
    float interface;
    float matchmaking;
};

const Intensities& IntensitiesAt(Locations location) {
    // The rows follow the numeric order of Locations, which indexes them unchecked, so a new
    // enumerator needs its row at the same place.
    static constexpr Intensities byLocation[] = {{1.6f, 1.6f, 1.6f},
                                                 {1.6f, 1.6f, 1.6f},
                                                 {0.75f, 1.5f, 0.75f},
                                                 {0.9f, 1.76f, 0.9f},
                                                 {1, 1.4f, 1}};
    return byLocation[static_cast<int>(location)];
}

}  // namespace

void FishingModeLightsManager::SwitchToFishingModeLights() {
    // Without an active "Light-Rod" the fishing lights are not turned on here, but the strengths
    // are still set below.
    if (HideSceneryLight("Light-Rod")) config.fishingLights.SetActive(true);
    HideSceneryLight("Light-Fishes");
    ResetLights();
}

void FishingModeLightsManager::SetLightProperties(Locations location) {
    config.fishesLight.intensity = IntensitiesAt(location).fishes;
    config.light3dUI.intensity = IntensitiesAt(location).interface;
}

void FishingModeLightsManager::SetMatchmakingLights() {
    const Locations location =
        PlayerLocationEnumScriptable::GetLocationEnum(config.place.duelLocation());
    config.light3dUI.intensity = IntensitiesAt(location).matchmaking;
}

bool FishingModeLightsManager::HideSceneryLight(std::string_view name) {
    SceneObject* light = GetEngine().scenes.FindActive(name);
    light ? light->SetActive(false) : Log("LightsManager: nolight {} FOUND", name);
    return light != nullptr;
}

}  // namespace brinvale
