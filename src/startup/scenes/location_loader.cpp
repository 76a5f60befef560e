/*
 * Adds the played location's scene on top of the fishing scene once that has started. It picks the
 * location by game status, takes the built-in scene or registers one from the location's bundle,
 * and hands the name to the scene loader. A missing bundle scene is raised as an exception, which
 * ends in one place that files a crash report and opens a dialog.
 */
#include "startup/scenes/location_loader.h"

#include "engine/core/engine.h"
#include "engine/world/model/bundle.h"
#include "foundations/foundation_data.h"
#include "model/duels/duel_found.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/server_dialogs.h"
#include "services/crash_reporter.h"
#include "startup/content/asset_bundles.h"
#include "startup/scenes/scene_loader.h"
#include "startup/startup_needs.h"

namespace brinvale {

void LocationLoader::OnStart() try {
    const StartupNeeds& data = config.data;
    const bool inDuel = data.foundation.fishingGameStatus.Value == FishingGameStatus::Duel;
    const std::string& location =
        inDuel ? data.duelFound.location : data.worldmap.playerLocationName.Value;
    const std::string_view belize = WireName(Locations::Belize);
    // A duel carries just a name, which is compared with Belize's wire name; outside a duel the
    // player's location enum decides.
    const bool builtIn = inDuel
                             ? location == belize
                             : data.worldmap.playerLocationEnum.playerLocation == Locations::Belize;

    data.startup.loadedLocation.SetLocation(builtIn ? belize : location);
    // The constant is turned into a string because both arms of the choice need one type.
    config.sceneLoader.LoadSceneAdditive(builtIn ? std::string(belizeSceneName)
                                                 : RegisterBundledScene(location, inDuel));
} catch (const std::exception& error) {
    ReportFailure(error);
}

std::string LocationLoader::RegisterBundledScene(const std::string& location, bool inDuel) const {
    const BundlePtr& bundle = config.bundles.GetLocationBundles(location).SceneAssetBundle;
    // A missing bundle and a bundle without scenes are treated alike.
    const bool hasScene = bundle && !bundle->SceneNames().empty();
    CrashReporter::Log(fmt::format("LocationLoader: Do I have scenePath[0] in {} Mode? {}",
                                   inDuel ? "Duel" : "Normal", hasScene ? "True" : "False"));
    // Caught at the end of OnStart, so no name is returned and no scene load is asked for.
    if (!hasScene) throw std::runtime_error("No scene is loaded for the location " + location);

    // The prefix keeps a bundle from taking the place of a built-in scene.
    const std::string& entry = bundle->SceneNames().front();
    // A scene called "brinvale" becomes "bundle:brinvale", so the scene loader does not take it
    // for the town either.
    std::string sceneName = "bundle:" + entry;
    // Unpacked for each visit: kept, the location would stay in memory in the town and after a
    // duel elsewhere.
    GetEngine().scenes.Register(sceneName, [bundle, entry](SceneObject& scene) {
        // Works on the lambda's own copies of the bundle pointer and the entry name, since it runs
        // after the references of this function have gone.
        bundle->UnpackModel(entry)->BuildInto(scene);
    });
    return sceneName;
}

// Reads the state afresh, as the locals of OnStart are out of reach in its handler. The keys are
// set before the exception is logged, so that they are in place when it is recorded.
void LocationLoader::ReportFailure(const std::exception& error) const {
    const StartupNeeds& data = config.data;
    CrashReporter::Log("Is gameStatus null? False");
    CrashReporter::SetCustomKey("location_loader_game_status_null", "False");
    CrashReporter::SetCustomKey("location_loader_game_status",
                                NameOf(data.foundation.fishingGameStatus.Value));
    CrashReporter::SetCustomKey("location_loader_player_location",
                                data.worldmap.playerLocationName.Value);
    CrashReporter::SetCustomKey("location_loader_duel_location", data.duelFound.location);
    CrashReporter::LogException(error);
    config.dialogs.NoInternetConnectionNativeErrorPopUp(error.what());
}

}  // namespace brinvale
