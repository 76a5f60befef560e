#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundations/data/variable.h"
#include "foundations/language/dictionary_keys.h"
#include "startup/startup_needs.h"

namespace brinvale {

class BundleDownloader;
class SceneLoader;
class ServerConnectionManager;

enum class LoadingSystemSteps {
    Loading_Localization,
    Register_And_Or_FetchingUserData,
    Loading_Scene
};

/// Drives the start-up: sign-in, language, locations, their content, and the first playable scene.
/// Each handler answers the event that ends the step before it.
class LoadingSystem : public Component {
public:
    struct Config {
        StartupNeeds data;
        ServerConnectionManager& gateway;
        BundleDownloader& downloader;
        SceneLoader& sceneLoader;
    };
    explicit LoadingSystem(Config config);

    void StartLoadingProcess();
    void FetchDataReceived();
    void LocalizationLoaded();
    void LocationsListsLoaded();
    void AllUnlockedLocationsBundleHasFinishedLoading();

    /// What the loading screen shows.
    FloatVariable loadingProgressVariable;
    StringVariable loadingProgressStatus;
    /// What its bar shows: the start's progress, except that while a location downloads it shows
    /// that download's, which the status line gives as a percentage. It never falls back otherwise.
    FloatVariable barProgress;

private:
    void OnUpdate() override;
    void LoadingLocalization();
    Routine LoadFirstPlayableScene(std::string location);

    const std::string& AppVersion() const;
    bool InDuel() const;
    void ShowStatus(DictionaryKeys key, const std::string& location);

    Config config;
    LoadingSystemSteps step = LoadingSystemSteps::Loading_Localization;
    bool downloadingContent = false;
    bool shouldDownload = false;
};

/// The loading screen with its LoadingSystem, wired to the start-up's events.
void BuildLoadingScreen(SceneObject& scene, const LoadingSystem::Config& config);

}  // namespace brinvale
