#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

#include <set>

namespace brinvale {

struct LocationsListScriptable;

/// The badge on the map's button. It tells once of each location that this device saw waiting for
/// its release or locked, and that no longer is.
class WorldMapExclamationMark : public Component {
public:
    struct Config {
        SceneObject& exclamationMark;
        UintReference playerStars;
        const LocationsListScriptable& locationsList;
    };
    explicit WorldMapExclamationMark(Config config) : config(config) {}

    void CheckLocationsToNotifyRelease();
    /// Between lists, the player's stars tell of an unlock.
    void CheckIfLocationHasBeenUnlocked();
    void EnableExclamationMark();
    void WorldMapOpened();
    void WorldMapClosed() { isWorldMapOpened = false; }

private:
    void OnCreate() override;

    void Show();
    void ShowIfAwaited(const std::string& key);

    Config config;
    bool isWorldMapOpened = false;
    std::string currentSceneWaitingToRelease;
    std::set<std::string> currentScenesWaitingToUnlock;
};

}  // namespace brinvale
