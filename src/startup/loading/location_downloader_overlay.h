#pragma once

#include <string>

#include "engine/core/component.h"
#include "startup/startup_needs.h"

namespace brinvale {

class DarkenBackgroundAlphaLerper;
class SceneLoader;
class Text;

/// Covers the game while a location that the player is about to enter downloads. It stays until
/// the switch to that location begins, and leaves behind its fade.
class LocationDownloaderOverlay : public Component {
public:
    struct Config {
        StartupNeeds data;
        DarkenBackgroundAlphaLerper& bg;
        Text& loadingText;
    };
    explicit LocationDownloaderOverlay(Config config) : config(config) {}

    void StartDisplayDownloadInfo();
    void HideDisplayDownloadInfo() { waitingSceneLoaderFullBlackScreen = displayDownloadInfo; }
    void HideWhenSceneLoaderStars();

private:
    void OnUpdate() override;

    Config config;
    /// Kept for the wait after the download, when the shared name is empty again.
    std::string location;
    bool displayDownloadInfo = false;
    bool waitingSceneLoaderFullBlackScreen = false;
};

void BuildLocationDownloaderOverlay(SceneObject& canvas, const StartupNeeds& data,
                                    SceneLoader& sceneLoader);

}  // namespace brinvale
