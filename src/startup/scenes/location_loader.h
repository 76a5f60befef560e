#pragma once

#include <string>

#include "engine/core/component.h"
#include "startup/startup_needs.h"

namespace brinvale {

class SceneLoader;
class ServerDialogs;
struct SOAssetBundleHolder;

/// Adds the location being played, the duel's or else the player's, to the starting fishing scene.
class LocationLoader : public Component {
public:
    struct Config {
        StartupNeeds data;
        SOAssetBundleHolder& bundles;
        SceneLoader& sceneLoader;
        /// Tell of a location that cannot be played.
        const ServerDialogs& dialogs;
    };
    explicit LocationLoader(Config config) : config(config) {}

private:
    void OnStart() override;
    /// Makes the bundle's scene loadable and gives its name. Throws when there is none.
    std::string RegisterBundledScene(const std::string& location, bool inDuel) const;
    void ReportFailure(const std::exception& error) const;

    Config config;
};

}  // namespace brinvale
