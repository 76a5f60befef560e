#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "model/worldmap/locations.h"

namespace brinvale {

class Light;
struct FishingPlace;

/// Swaps a location's own fill lights for the fishing scene's, at that location's strength.
class FishingModeLightsManager : public Component {
public:
    struct Config {
        SceneObject& fishingLights;
        Light& fishesLight;
        /// Shines on the models inside the interface.
        Light& light3dUI;
        const PlayerLocationEnumScriptable& loadedLocation;
        const FishingPlace& place;
    };
    explicit FishingModeLightsManager(Config config) : config(config) {}

    void SwitchToFishingModeLights();
    void SetLightProperties(Locations location);
    void SetMatchmakingLights();
    void ResetLights() { SetLightProperties(config.loadedLocation.playerLocation); }

private:
    /// False when the location has no such light.
    bool HideSceneryLight(std::string_view name);

    Config config;
};

}  // namespace brinvale
