/*
 * Runs the start as a chain of requests and replies. An opened connection asks for the user data,
 * its arrival starts the language, the finished language asks for the location list, and the list
 * starts a download or a load from what is stored. When the bundles are done, a routine loads the
 * first playable scene and follows it to the end. The step guards the first two replies, while two
 * flags tell OnUpdate what the bar and the status line should show in the meantime.
 */
#include "startup/loading/loading_system.h"

#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/device/shell.h"
#include "foundations/foundation_data.h"
#include "model/duels/duel_found.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/worldmap.h"
#include "server/server_connection_manager.h"
#include "startup/content/bundle_downloader.h"
#include "startup/scenes/scene_loader.h"
#include "startup/startup_needs.h"

namespace brinvale {
namespace {

// Sign-in and language add one such step each, taking the progress from 0 to 1/3 and 2/3; the
// scene's own loading covers the last third.
constexpr float stepLoadingValue = 1.0f / 3;
/// The version with which every unlocked location was last fetched.
constexpr std::string_view appVersionKey = "app_version";
constexpr std::string_view justRecoveredKey =
    ServerConnectionManager::USER_HAS_JUST_RECOVERED_ACCCOUNT_PLAYER_PREF_KEY;

}  // namespace

using enum LoadingSystemSteps;

// In this list config means the parameter. The member of the same name is declared after the
// status variable and so is not yet built when the first text is looked up.
LoadingSystem::LoadingSystem(Config config)
    : loadingProgressStatus(config.data.foundation.language.GetTranslation(
          DictionaryKeys::starts_register_or_fetching_user_data)),
      config(config) {}

void LoadingSystem::StartLoadingProcess() {
    config.gateway.RegisterAndOrFetchUserData(AppVersion());
    step = Register_And_Or_FetchingUserData;
}

void LoadingSystem::FetchDataReceived() {
    // A reconnect brings the player's data again.
    if (step != Register_And_Or_FetchingUserData) return;
    loadingProgressVariable.ApplyChange(stepLoadingValue);
    LoadingLocalization();
}

void LoadingSystem::LoadingLocalization() {
    config.data.startup.onStartLoadingLocalization.Raise();
    step = Loading_Localization;
    loadingProgressStatus.SetValue("Loading language.");
}

void LoadingSystem::LocalizationLoaded() {
    // Counts a finished language once: the step moves on below, so a later event of the same kind
    // adds no further third and asks for no second list.
    if (step != Loading_Localization) return;
    loadingProgressVariable.ApplyChange(stepLoadingValue);
    // The key's own name would reach the status line, so its text is shown.
    loadingProgressStatus.SetValue(
        config.data.foundation.language.GetTranslation(DictionaryKeys::language_loaded));
    step = Loading_Scene;
    config.gateway.Operations<WorldMapOperations>().LocationList();
    // Either reason is enough. With 1.4 stored and 1.5 running the versions differ and everything
    // is fetched; with equal versions a just recovered account still forces it.
    shouldDownload =
        Prefs().GetString(appVersionKey) != AppVersion() || Prefs().HasKey(justRecoveredKey);
}

void LoadingSystem::LocationsListsLoaded() {
    // Set for both branches, since OnUpdate leaves the status line alone until this is true.
    downloadingContent = true;
    if (shouldDownload) {
        config.downloader.DownloadAllUnlockedLocationsBundlesEnum();
    } else {
        config.downloader.LoadDowloadedLocations();
    }
}

void LoadingSystem::OnUpdate() {
    const StartupNeeds& data = config.data;
    const bool downloading = downloadingContent && shouldDownload;
    // During a download the bar may drop: at a progress of 2/3 and a download of 0.2 it shows 0.2.
    // If the download leaves it at 1, the maximum then holds it there although the start's
    // progress is still 2/3.
    barProgress.SetValue(downloading ? data.startup.currentAssetBundleDownloadProgress.Value
                                     : std::max(barProgress.Value, loadingProgressVariable.Value));
    if (!downloadingContent) return;
    if (shouldDownload) {
        const std::string& location = data.startup.currentSceneWhoseBundlesAreBeingDownloaded.Value;
        return loadingProgressStatus.SetValue(DownloadStatusLine(data, location));
    }
    const std::string& duelLocation = data.duelFound.location;
    // A duel without a location name falls back to the player's own location.
    ShowStatus(DictionaryKeys::loading_scene, InDuel() && !duelLocation.empty()
                                                  ? duelLocation
                                                  : data.worldmap.playerLocationName.Value);
}

void LoadingSystem::AllUnlockedLocationsBundleHasFinishedLoading() {
    // Cleared before the routine starts, or OnUpdate would overwrite its status texts in every
    // frame.
    downloadingContent = shouldDownload = false;
    // After a failure the next start must fetch everything again.
    if (!config.downloader.HasFailed()) {
        Prefs().DeleteKey(justRecoveredKey);
        Prefs().SetString(appVersionKey, AppVersion());
    }
    StartRoutine(LoadFirstPlayableScene(InDuel() ? config.data.duelFound.location
                                                 : config.data.worldmap.playerLocationName.Value));
}

// Takes the name by value because the routine lives on over many frames, after the caller's string
// may have changed.
Routine LoadingSystem::LoadFirstPlayableScene(std::string location) {
    ShowStatus(DictionaryKeys::user_data_loaded, location);
    config.sceneLoader.LoadAsync();
    // Holding a share keeps this load readable even if the loader replaces its own pointer. With
    // no load at all the loop is skipped.
    const std::shared_ptr<SceneLoad> load = config.sceneLoader.asyncLoad;
    while (load && !load->done) {
        // Interpolates from the value of the frame before, not from a fixed start, so the steps
        // add up: at a steady 0.5, 0.667 becomes 0.833 and then 0.917.
        loadingProgressVariable.SetValue(Lerp(loadingProgressVariable.Value, 1, load->progress));
        if (load->progress >= SceneLoad::heldProgress)
            ShowStatus(DictionaryKeys::scene_loaded, location);
        co_await NextFrame();
    }
}

const std::string& LoadingSystem::AppVersion() const {
    return GetEngine().device.shell.Facts().appVersion;
}

bool LoadingSystem::InDuel() const {
    return config.data.foundation.fishingGameStatus.Value == FishingGameStatus::Duel;
}

// The location's name is itself a dictionary key, so it is translated first and then put into the
// text of the given key.
void LoadingSystem::ShowStatus(DictionaryKeys key, const std::string& location) {
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    loadingProgressStatus.SetValue(language.Format(key, language.GetTranslation(location)));
}

}  // namespace brinvale
