#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

class Camera;
class LensFlare;
struct PlayerLocationEnumScriptable;
struct FishingPlace;

/// Lets the camera's clips make the sun glare, through `brightNessLevel`. Disabled, it stays dark.
class FlareControl : public Component {
public:
    void StartAnimatingFlare() { ShowFlare(IsEnabled()); }
    void StopAnimatingFlare() { ShowFlare(false); }

    float brightNessLevel = 0;
    Handle<LensFlare> flare;

private:
    void OnAfterUpdate() override;
    void ShowFlare(bool shown);
};

/// Gives the camera the background and the lens flare of the location being played.
class CameraLocationSeter : public Component {
public:
    struct Config {
        Camera& cam;
        FlareControl& flareControl;
        /// For Belize's high sun, and for Tokyo Bay's low one.
        std::vector<LensFlare*> lensFlares;
        const PlayerLocationEnumScriptable& playerLocation;
        FishingGameStatusReference fishingGameStatus;
        const FishingPlace& place;
    };
    explicit CameraLocationSeter(Config config) : config(std::move(config)) {}

private:
    void OnCreate() override;

    Config config;
};

}  // namespace brinvale
