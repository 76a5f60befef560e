/*
 * Checks which scene becomes active, and when, as loads, fades and restarts overlap. A switch
 * starts a load and a fade out, and the scene changes only after the test reports the end of the
 * fade through EndFade. The last test adds the LocationLoader, which brings in a location's model
 * from a bundle.
 */
#include "startup/scenes/scene_loader.h"

#include <gmock/gmock.h>

#include "engine/world/model/bundle.h"
#include "foundations/data/scene_names.h"
#include "model/game_data.h"
#include "server/server_dialogs.h"
#include "startup/content/asset_bundles.h"
#include "startup/scenes/location_loader.h"
#include "support/sample_content.h"
#include "support/stage.h"

namespace brinvale {
namespace {

/// A loader with empty scenes, whose fade the test plays.
struct Loading {
    // Empty scenes are enough, as only the name of the active one is compared. The two counters
    // show how often the loader asked for a fade in each direction.
    Loading() {
        for (const auto name : {firstSceneName, fishingSceneName, townSceneName, belizeSceneName})
            stage.engine.scenes.Register(std::string(name), [](SceneObject&) {});
        loader.onStartedLoadingScene.Add(loader, [this] { ++fadesOut; });
        loader.onFinishedLoadingScene.Add(loader, [this] { ++fadesIn; });
    }

    const std::string& Active() const { return data.startup.activeScene.Value; }
    // The frames give the loader time to activate the scene after it hears that the fade is over.
    void EndFade() {
        loader.FinishLoadingScene();
        stage.RunFrames(2);
    }

    int fadesOut = 0;
    int fadesIn = 0;
    GameData data;
    SOAssetBundleHolder bundles;
    Stage stage;
    SceneLoader& loader = stage.scene.AddChild("Loader").Add<SceneLoader>(
        {data.startup.activeScene, data.connection.playerInitialScene,
         data.startup.shouldOpenWorldAtStart});
};

// A usable stored scene wins, and then the server's "world" opens no world either. Stored names
// that cannot be used, "AppManager" and "gone", give way to the server's answer, and the fishing
// scene is the last resort. The server's names are case-sensitive: "Town" is not "town".
TEST(SceneLoader, TheFirstSceneIsTheStoredOneOrElseTheServers) {
    const struct {
        const char *stored, *fromServer, *scene;
        bool opensWorld;
    } cases[] = {
        {"", "", "FishingMode", false},           {"", "town", "brinvale", false},
        {"", "world", "FishingMode", true},       {"", "Town", "FishingMode", false},
        {"brinvale", "world", "brinvale", false}, {"AppManager", "", "FishingMode", false},
        {"gone", "town", "brinvale", false},
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", start.stored, start.fromServer));
        // A new game for each case keeps the stored preference and active scene of the last one
        // out of the next.
        Loading game;
        game.stage.device.preferences.SetString(loadedAreaKey, start.stored);
        game.data.connection.playerInitialScene.SetValue(start.fromServer);
        game.loader.LoadAsync();
        game.stage.RunFor(1);
        // A second is ample for an empty scene, so it is the unfinished fade that holds the switch
        // back.
        EXPECT_EQ(game.Active(), "");
        EXPECT_EQ(game.fadesOut, 1);
        game.EndFade();
        EXPECT_EQ(game.Active(), start.scene);
        EXPECT_EQ(game.stage.device.preferences.GetString(loadedAreaKey), start.scene);
        EXPECT_EQ(game.data.startup.shouldOpenWorldAtStart.Value, start.opensWorld);
    }
}

TEST(SceneLoader, OnlyAForcedSwitchReplacesOneUnderWay) {
    Loading game;
    game.loader.LoadScene(townSceneName);
    // Ignored, since the switch to the town is still waiting for its fade.
    game.loader.LoadScene(fishingSceneName);
    game.EndFade();
    EXPECT_EQ(game.Active(), townSceneName);
    EXPECT_EQ(game.fadesIn, 1);

    game.loader.LoadScene(townSceneName);
    game.loader.ForceLoadScene(fishingSceneName);
    game.EndFade();
    EXPECT_EQ(game.Active(), fishingSceneName);
    // The forced switch does not ask for a fade in, so the count stays at 1 until the additive
    // load below.
    EXPECT_EQ(game.fadesIn, 1);
    game.loader.LoadSceneAdditive("belize");
    game.stage.RunFrame();
    EXPECT_EQ(game.fadesIn, 2);
}

TEST(SceneLoader, AFadeThatEndsEarlyActivatesItsOwnLoad) {
    Loading game;
    game.loader.LoadScene(fishingSceneName);
    game.EndFade();
    game.loader.LoadAsyncAndLaunchFadeOutAtStart(townSceneName);
    // The fade is over before the new load is ready. Its end has to count for the town and must
    // not bring back the fishing scene from the finished switch.
    game.EndFade();
    game.stage.RunFor(1);
    EXPECT_EQ(game.Active(), townSceneName);
}

// The end of the fade and ReadyToSwitchLocation are both needed. Here the fade comes first, and a
// second later nothing has changed.
TEST(SceneLoader, ALocationSwitchWaitsForBothHalves) {
    Loading game;
    game.loader.StartedSwitchingToLocation();
    game.EndFade();
    game.stage.RunFor(1);
    EXPECT_EQ(game.Active(), "");
    game.loader.ReadyToSwitchLocation();
    game.stage.RunFrame();
    EXPECT_EQ(game.Active(), fishingSceneName);
}

TEST(SceneLoader, NoFadeTakesThePlaceOfARestart) {
    Loading game;
    game.loader.LoadScene(townSceneName);
    game.loader.NormalLoadScene(0);
    // The town was still waiting for this fade. The restart has to discard it, or the town would
    // replace the first scene now.
    game.EndFade();
    EXPECT_EQ(game.Active(), firstSceneName);
}

TEST(LocationLoader, ADuelIsPlayedAtItsOwnLocationWhateverTheBundleCallsIt) {
    Loading game;
    game.data.worldmap.playerLocationName.SetValue("dalalven");
    game.data.foundation.fishingGameStatus.SetValue(FishingGameStatus::Duel);
    game.data.duels.duelFound.location = "lake_george";
    // Only the duel's location gets a bundle, so loading the player's own location would find no
    // scene. The bundle has to be in place before the LocationLoader is added.
    game.bundles.GetLocationBundles("lake_george").SceneAssetBundle =
        std::make_shared<Bundle>(Zipped({{"AppManager.glb", SampleGlb()}}));
    const ServerDialogs dialogs(game.stage.device.shell, game.data.foundation.language, [] {});
    game.stage.scene.Add<LocationLoader>({game.data, game.bundles, game.loader, dialogs});
    game.stage.RunFrames(2);
    EXPECT_EQ(game.data.startup.loadedLocation.playerLocation, Locations::lake_george);
    // The scene from the bundle is found under this fixed name, although its file is called
    // AppManager.
    EXPECT_TRUE(game.stage.engine.scenes.FindActive("model"));

    game.loader.NormalLoadScene(0);
    game.stage.RunFrame();
    EXPECT_FALSE(game.stage.engine.scenes.FindActive("model"));
}

}  // namespace
}  // namespace brinvale
