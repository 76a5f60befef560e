/*
 * Plays whole start-ups and scene switches on a Journey, which joins the game to a simulated
 * network, device and server. A test first shapes the player, the network or the stored
 * preferences, then calls Launch, which leaves the loading under way, or Start, which runs on
 * until the game is playable. It then checks the screen, the requests that were counted, the
 * bundle cache and the native dialogs. Cache and preferences outlast a restart within one Journey,
 * so a second Launch or Start in a test meets what the first one left behind.
 */
#include <gmock/gmock.h>

#include "driver/journey.h"
#include "driver/sight.h"
#include "engine/core/engine.h"
#include "model/game_data.h"
#include "scenes/scene_context.h"
#include "server/operations/worldmap.h"
#include "server/server_connection_manager.h"
#include "startup/content/bundle_downloader.h"
#include "startup/loading/loading_system.h"
#include "startup/scenes/scene_loader.h"

namespace brinvale {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The titles by which AnswerNativeDialog is told which dialog to expect.
constexpr char noConnection[] = "No Connection";
constexpr char timedOut[] = "Connection Timed Out";
constexpr char recoveredKey[] = "PlayerHasJustRecoveredAccount";

// The player stays where they are, so a start still ends at Belize while Lake George counts as
// unlocked and its bundles may be fetched.
void UnlockLakeGeorge(devserver::Player& player) {
    player.owned["stars"] = 200;
}

// Unlocks the location as well, so that the player does not stand somewhere their stars have not
// opened.
void MoveToLakeGeorge(devserver::Player& player) {
    UnlockLakeGeorge(player);
    player.location = "lake_george";
}

/// Runs up to the middle of a slow download of Lake George's scene.
void LaunchIntoDownload(Journey& journey) {
    // Set before the launch, so that the transfer is slow enough for a partial percentage to reach
    // the status line.
    journey.network.transferTime = 2;
    journey.Launch();
    journey.WaitForText("LoadingStatus", "Downloading Lake George 16 %");
}

// Waiting comes first, because the scene, the dialogs and the counters are settled only once the
// loading is over. Reaching Start then shows that nothing covers the menu, and the counters are
// compared last.
void ExpectPlayingAt(Journey& journey, const std::string& scene) {
    journey.WaitUntilPlaying();
    EXPECT_TRUE(journey.Sees(scene));
    EXPECT_THAT(journey.device.shell.dialogs, IsEmpty());
    journey.Reach("Start");
    journey.ExpectCountersMatchServer();
}

/// What the loading screen shows in one frame.
struct LoadingFrame {
    float progress;
    std::string status;
    float bar;
};

// Gives null when no object of that name exists, both before the loading screen appears and after
// it has gone. The engine owns the result, so a pointer kept beyond the loading screen would
// dangle.
LoadingSystem* FindLoadingSystem(const Journey& journey) {
    const auto objects = sight::Named(journey.GetEngine(), "LoadingSystem");
    return objects.empty() ? nullptr : objects.front()->Find<LoadingSystem>();
}

/// Every frame of the loading screen, until it is gone.
std::vector<LoadingFrame> WatchTheLoadingScreen(Journey& journey) {
    std::vector<LoadingFrame> frames;
    journey.WaitFor("the end of the loading screen", [&] {
        // Looked up afresh at each check, since the object disappears during this wait.
        const LoadingSystem* loading = FindLoadingSystem(journey);
        if (loading) {
            frames.push_back({loading->loadingProgressVariable.Value,
                              loading->loadingProgressStatus.Value, loading->barProgress.Value});
        }
        // Null alone does not mean the end, because the screen may not have appeared yet.
        // Requiring a recorded frame keeps the wait from finishing before it has begun.
        return !loading && !frames.empty();
    });
    return frames;
}

/// The status line without a download's percentage, which changes as it goes.
std::string WithoutPercentage(const std::string& status) {
    const auto percent = status.find(" %");
    // In "Downloading Lake George 16 %" the " %" is found at 26, the space before the number at
    // 23, and the first 23 characters, "Downloading Lake George", remain. The search starts at
    // percent - 1 so that it skips the space in front of the sign.
    return percent == status.npos ? status : status.substr(0, status.rfind(' ', percent - 1));
}

/// Each status line, with the progress shown when it came.
std::vector<std::pair<std::string, float>> Steps(const std::vector<LoadingFrame>& frames) {
    std::vector<std::pair<std::string, float>> steps;
    for (const auto& [progress, status, bar] : frames) {
        const std::string line = WithoutPercentage(status);
        // Only neighbouring repeats are merged: a line that came back later would make a second
        // entry. The progress kept is that of the first frame showing the line, not the last.
        if (steps.empty() || steps.back().first != line) steps.emplace_back(line, progress);
    }
    return steps;
}

// Sign-in starts at 0, the language brings the bar to one third and then two thirds, and the
// location's content and scene fill the rest. The download itself leaves the overall progress at
// two thirds and moves the separate bar instead.
TEST(StartUp, TheBarRisesInThirdsWhileTheStatusLineNamesEachStep) {
    using testing::ElementsAre;
    using testing::FloatNear;
    using testing::Pair;
    constexpr float third = 1.0f / 3;
    Journey journey({.arrange = MoveToLakeGeorge});
    // A transfer that takes time spreads the download over several frames, which the percentage
    // checks below depend on.
    journey.network.transferTime = 1;
    journey.Launch();
    std::vector<LoadingFrame> frames = WatchTheLoadingScreen(journey);
    // Until the language arrives, the lines are English.
    const std::string lakeGeorge = journey.Translation("lake_george");
    // Also marks, further down, the frame from which the progress has to climb.
    const std::string packing = journey.Translation(DictionaryKeys::user_data_loaded);
    EXPECT_THAT(
        Steps(frames),
        ElementsAre(
            Pair("Signing in...", 0), Pair("Loading language.", FloatNear(third, 1e-6)),
            Pair(journey.Translation(DictionaryKeys::language_loaded), FloatNear(2 * third, 1e-6)),
            Pair(journey.Translation(DictionaryKeys::loading_location_content, lakeGeorge),
                 FloatNear(2 * third, 1e-6)),
            Pair(packing, FloatNear(2 * third, 1e-6)),
            Pair(journey.Translation(DictionaryKeys::scene_loaded, lakeGeorge),
                 testing::Gt(2 * third))));

    // The scene's load carries the bar on toward the end, never back.
    const auto loadStart = std::ranges::find(frames, packing, &LoadingFrame::status);
    // The loop below reads frame + 1, which would lie past the end if the line had never been
    // shown, so the test has to stop here.
    ASSERT_NE(loadStart, frames.end());
    // Compares neighbours and stops one short of the last frame. Equal values pass, as the
    // progress may rest for a frame.
    for (auto frame = loadStart; frame + 1 != frames.end(); ++frame)
        EXPECT_LE(frame->progress, (frame + 1)->progress);
    EXPECT_GT(frames.back().progress, 0.9f);

    // The bar shows what the line says: a download's percentage while it runs, else the steps.
    for (const LoadingFrame& frame : frames) {
        const auto percent = frame.status.find(" %");
        if (percent == std::string::npos) continue;
        // From "Downloading Lake George 16 %" this cuts " 16 %". The number parser skips the
        // leading space and stops at the next one, giving 16, so a bar between 0.15 and 0.17
        // passes.
        const int said = std::stoi(frame.status.substr(frame.status.rfind(' ', percent - 1)));
        EXPECT_NEAR(frame.bar * 100, said, 1) << frame.status;
    }
    // The loop above would also pass if no frame had a percentage or the download broke off early.
    // This demands that the bar was seen practically full.
    EXPECT_GT(std::ranges::max(frames, {}, &LoadingFrame::bar).bar, 0.99f);

    // From the cache, the line names the location without a percentage.
    journey.WaitUntilPlaying();
    // The same device starts again, so the bundles saved by the first launch are used.
    journey.Launch();
    frames = WatchTheLoadingScreen(journey);
    const auto steps = Steps(frames);
    // Guards the index below. The fourth line is the one that named the download in the first
    // launch.
    ASSERT_GE(steps.size(), 4u);
    EXPECT_THAT(steps[3], Pair(journey.Translation(DictionaryKeys::loading_scene, lakeGeorge),
                               FloatNear(2 * third, 1e-6)));
    ExpectPlayingAt(journey, "bundle:lake_george");
}

// The language event is raised by hand, once before the loading waits for it and once after it has
// been dealt with. Neither may move the progress or send the next request.
TEST(StartUp, ALanguageThatArrivesOutOfTurnChangesNothing) {
    Journey journey;
    // Slow replies leave a gap between a request and its answer, in which the test can raise the
    // event.
    journey.network.delay = 0.5;
    journey.Launch();
    journey.WaitFor("the sign-in", [&] { return journey.network.Count("user_register") > 0; });
    // The reference is good only while the loading screen exists, so it is last used before
    // ExpectPlayingAt.
    const LoadingSystem& loading = *FindLoadingSystem(journey);
    const GameEvent& languageLoaded = journey.Data().startup.onLocalizationFinished;
    languageLoaded.Raise();
    EXPECT_EQ(loading.loadingProgressVariable.Value, 0);
    EXPECT_EQ(loading.loadingProgressStatus.Value, "Signing in...");
    // A start-up that took the early event at its word would already have asked for the locations.
    EXPECT_EQ(journey.network.Count("location_list"), 0);

    // This request shows that the real language step is over, so the next event is a repeat.
    journey.WaitFor("the list", [&] { return journey.network.Count("location_list") > 0; });
    const float progress = loading.loadingProgressVariable.Value;
    languageLoaded.Raise();
    EXPECT_EQ(loading.loadingProgressVariable.Value, progress);
    EXPECT_EQ(journey.network.Count("location_list"), 1);
    ExpectPlayingAt(journey, "Belize");
}

TEST(StartUp, ANewPlayerRegistersAndArrivesAtBelize) {
    Journey journey;
    journey.Launch();
    journey.WaitForText("LoadingStatus", "Welcome to Belize");
    EXPECT_EQ(journey.Text("VersionText"), "1.0.0");
    ExpectPlayingAt(journey, "Belize");
    journey.Picture("location_belize");
    EXPECT_EQ(journey.network.Count("user_register"), 1);
    // Belize runs without a downloaded bundle, unlike Lake George, whose scene is named
    // "bundle:lake_george".
    EXPECT_THAT(journey.device.cache.entries, IsEmpty());
}

TEST(StartUp, ASecondStartSignsInAndDownloadsNoBundle) {
    Journey journey({.arrange = MoveToLakeGeorge});
    LaunchIntoDownload(journey);
    journey.Picture("loading");
    ExpectPlayingAt(journey, "bundle:lake_george");
    EXPECT_EQ(journey.device.cache.entries.size(), 3u);

    // Even on a network so fast that a reply is whole at the first look.
    journey.network.transferTime = journey.network.delay = 0;
    // Forgets the first start's downloads, so that the checks below speak of the second start
    // alone.
    journey.network.downloads.clear();
    journey.Start();
    ExpectPlayingAt(journey, "bundle:lake_george");
    // The count covers both starts, so 1 means that the second used the stored account instead of
    // registering again.
    EXPECT_EQ(journey.network.Count("user_register"), 1);
    EXPECT_EQ(journey.device.cache.entries.size(), 3u);
    // The texts of the device's own language.
    EXPECT_THAT(journey.network.downloads, Contains(ContainsRegex("^/json/brin-vale/[a-z]+/2$")));
    EXPECT_THAT(journey.network.downloads, Each(Not(HasSubstr("lake_george"))));

    // The abandoned requests for the other locations leave no count-down running.
    journey.RunFor(6);
    EXPECT_THAT(journey.device.shell.dialogs, IsEmpty());
}

// The deciding fact is the app version: with the same version, bundles for places where the player
// is not are left alone, and with a new one they are fetched during the start.
TEST(StartUp, AnUpdateFetchesTheUnlockedLocationsThatAnOrdinaryStartSkips) {
    Journey journey;
    journey.Start();
    // Edited after the first start, which stores the app version, so that the next start is an
    // ordinary one with a newly unlocked location.
    journey.EditPlayer(UnlockLakeGeorge);
    journey.Start();
    journey.RunFor(6);
    EXPECT_THAT(journey.device.shell.dialogs, IsEmpty());
    EXPECT_THAT(journey.device.cache.entries, IsEmpty());

    journey.device.shell.facts.appVersion = "1.1.0";
    journey.Start();
    EXPECT_EQ(journey.device.cache.entries.size(), 3u);
    // Storing the new version is what makes the following start an ordinary one again.
    EXPECT_EQ(journey.device.preferences.GetString("app_version"), "1.1.0");
}

TEST(StartUp, WithTheServerDownReloadRecoversOnceItIsBack) {
    Journey journey;
    journey.network.GoDown();
    journey.Launch();
    // The first attempt is made with the server still down, so the message has to be there again a
    // second later. A reload that fails must leave the player able to try once more.
    journey.Tap("Reconnect/Reload");
    journey.RunFor(1);
    EXPECT_THAT(journey.Text("Reconnect"), HasSubstr("Connection lost"));
    journey.Picture("reconnect");

    journey.network.GoUp();
    journey.Tap("Reconnect/Reload");
    ExpectPlayingAt(journey, "Belize");
}

TEST(StartUp, AStalledDownloadTimesOutAndIsNotCached) {
    Journey journey({.arrange = MoveToLakeGeorge});
    LaunchIntoDownload(journey);
    journey.network.stalled = true;
    // Just short of the time limit: a slow connection must not be declared dead too early.
    journey.RunFor(4.5f);
    EXPECT_THAT(journey.device.shell.dialogs, IsEmpty());
    journey.AnswerNativeDialog(timedOut);
    EXPECT_THAT(journey.device.cache.entries, IsEmpty());

    // Lifted before the game plays on, as the renewed download would otherwise stall as well.
    journey.network.stalled = false;
    ExpectPlayingAt(journey, "bundle:lake_george");
}

// The player is at Belize, yet Lake George is downloaded because this device has no app version
// stored yet. That version is written only after the downloads succeed, which is how the next
// start knows that they are still owed.
TEST(StartUp, AServerKilledDuringADownloadLeavesItForTheNextStart) {
    Journey journey({.arrange = UnlockLakeGeorge});
    journey.device.preferences.SetInt(recoveredKey, 1);
    LaunchIntoDownload(journey);
    journey.network.GoDown();
    journey.RunFor(3);
    EXPECT_THAT(journey.device.cache.entries, IsEmpty());
    EXPECT_FALSE(journey.device.preferences.HasKey("app_version"));
    // The recovery mark must likewise survive the failed start, and is removed by the one that
    // completes.
    EXPECT_TRUE(journey.device.preferences.HasKey(recoveredKey));

    // The server returns before the dialog is answered, because the answer sets off the next
    // start.
    journey.network.GoUp();
    journey.AnswerNativeDialog(noConnection);
    ExpectPlayingAt(journey, "Belize");
    EXPECT_EQ(journey.device.cache.entries.size(), 3u);
    EXPECT_FALSE(journey.device.preferences.HasKey(recoveredKey));
}

TEST(StartUp, ADamagedCachedSceneIsFetchedAgainAndADamagedDownloadEndsInTheRestartDialog) {
    Journey journey({.arrange = MoveToLakeGeorge});
    journey.Start();
    auto& cachedScene = journey.device.cache.entries.at({"lake_george_scene_v1", 1});
    // A copy, since cachedScene refers to the very entry that is cut short next.
    const std::string sound = cachedScene;
    cachedScene.resize(1000);
    journey.Start();
    ExpectPlayingAt(journey, "bundle:lake_george");
    EXPECT_THAT(journey.device.shell.dialogs, IsEmpty());
    EXPECT_EQ(journey.device.cache.entries.at({"lake_george_scene_v1", 1}), sound);
    EXPECT_EQ(journey.Logged("The cached copy of lake_george_scene_v1 is unreadable"), 1);

    // The server's copy is cut short too, and the player lets the start-up run on.
    journey.device.cache.entries.at({"lake_george_scene_v1", 1}).resize(1000);
    journey.network.editDownload = [](const std::string& path, devserver::HttpReply& reply) {
        if (path.ends_with("lake_george_scene_v1")) reply.body.resize(1000);
    };
    journey.Tolerate("No scene is loaded for the location lake_george");
    journey.Launch();
    journey.WaitFor("the crash report",
                    [&] { return journey.Logged("location_loader_player_location") > 0; });
    // The damaged scene was not kept, while the other two bundles of the location remain.
    EXPECT_EQ(journey.device.cache.entries.size(), 2u);
    // The next steps erase the first dialog and answer the second, so both have to exist.
    ASSERT_EQ(journey.device.shell.dialogs.size(), 2u);

    // Downloads are whole again before the answer restarts the game, or the same failure would
    // repeat.
    journey.network.editDownload = {};
    journey.device.shell.dialogs.erase(journey.device.shell.dialogs.begin());
    journey.AnswerNativeDialog(noConnection);
    ExpectPlayingAt(journey, "bundle:lake_george");
}

// The first start cannot write the new account to the full disk. The game has to hold on to it and
// write it later, or the next start would register a second player.
TEST(StartUp, AFullDiskAtTheFirstStartIsToldAndTheAccountKeptOnceThereIsRoom) {
    Journey journey;
    FakePreferences& preferences = journey.device.preferences;
    preferences.full = true;
    journey.Launch();
    journey.AnswerNativeDialog("Account Not Saved");
    journey.WaitUntilPlaying();

    preferences.full = false;
    // Gives the game a frame in which to notice the room and store the account.
    journey.RunFrame();
    // As the next run would find them.
    preferences.Reopen();
    journey.Start();
    EXPECT_EQ(journey.network.Count("user_register"), 1);
    EXPECT_THAT(journey.device.shell.dialogs, IsEmpty());
}

TEST(StartUp, AFileThatCannotBeHadOpensItsDialog) {
    // A path is tried with an error status and with a successful one whose body is not the file
    // asked for. Success alone must not be taken for usable content.
    const struct {
        const char* path;
        int status;
        const char* dialog;
    } cases[] = {
        {"/json/", 404, timedOut},
        {"/json/", 200, timedOut},
        {"/assets/", 404, noConnection},
        {"/assets/", 200, noConnection},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.path + std::to_string(failing.status));
        // A new Journey for each case keeps cached files and stored preferences of one failure out
        // of the next. This starter needs bundles at the start, without which the "/assets/" cases
        // would meet no failure.
        Journey journey({.starter = "veteran"});
        journey.Tolerate("The language file cannot be read");
        journey.network.editDownload = [&](const std::string& path, devserver::HttpReply& reply) {
            if (path.starts_with(failing.path))
                reply = {.status = failing.status, .body = "<html>"};
        };
        journey.Launch();
        journey.AnswerNativeDialog(failing.dialog);
    }
}

TEST(StartUp, AReconnectWhileLoadingDoesNotStartOver) {
    Journey journey;
    // Keeps the location list unanswered long enough for the connection to be cut while it is
    // awaited.
    journey.network.delay = 0.5;
    journey.Launch();
    journey.WaitFor("the request", [&] { return journey.network.Count("location_list") > 0; });
    journey.network.CutConnections();
    ExpectPlayingAt(journey, "Belize");
    // A second entry would mean that the reconnect had run the language step again.
    EXPECT_EQ(journey.Logged("DOWNLOADING LANGUAGE"), 1);
}

TEST(StartUp, ALostConnectionHoldsTheGameUntilItIsBack) {
    Journey journey;
    journey.Start();
    // Slows the reconnect so that its message can be observed. The picture is taken 0.4 seconds
    // in, well before the reply is due.
    journey.network.delay = 1;
    journey.network.CutConnections();
    journey.WaitForText("Reconnect/Message", "Trying to reconnect...");
    EXPECT_FALSE(journey.CanTap("Start"));
    // The button belongs to an attempt that has failed, not to one still in progress.
    EXPECT_FALSE(journey.Sees("Reload"));
    journey.RunFor(0.4f);
    journey.Picture("reconnecting");
    journey.WaitUntilGone("Reconnect");
    ExpectPlayingAt(journey, "Belize");
}

TEST(StartUp, AnInvalidatedAccountCanBeReplaced) {
    Journey journey;
    journey.Start();
    // Replaces the stored token with one that the server does not recognise.
    journey.device.preferences.SetString("access_token", "stale");
    journey.Launch();
    journey.Reach("NewAccount");
    journey.Picture("account_invalidated");
    journey.Tap("NewAccount");
    ExpectPlayingAt(journey, "Belize");
    // The second id shows that a new player was registered, not that the first was let in again.
    EXPECT_EQ(journey.Player().id, 2);
}

TEST(StartUp, AServerErrorIsReportedWithTheLogAndRestartsTheGame) {
    Journey journey;
    journey.Start();
    journey.Tolerate("Server error");
    // Arrives without a request, so the error has to be handled outside any reply the game is
    // waiting for.
    journey.network.Push(R"({"response":"error","error":"out_of_worms"})");
    journey.AnswerNativeDialog("Something Went Wrong");
    ExpectPlayingAt(journey, "Belize");
    // Exactly one report may be sent, and its log has to contain the error.
    EXPECT_THAT(journey.store.Reports("log"),
                testing::ElementsAre(HasSubstr("Error\nServer error: out_of_worms")));
}

TEST(StartUp, EveryNativeDialogHasItsTexts) {
    Journey journey;
    journey.Start();
    const ServerDialogs& dialogs = ServerConnectionManager::Instance->Dialogs();
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"no_connection", [&] { dialogs.NoInternetConnectionNativeErrorPopUp({}); }},
        {"connection_timed_out", [&] { dialogs.ShowNativeDialogNoInternet(); }},
        {"timed_out", [&] { dialogs.ShowNativeDialogTimedOut(); }},
        {"server_error", [&] { dialogs.RestartAppFromServerError({}); }},
        {"update", [&] { dialogs.DisplayNativeDialogForUpdateApp(); }},
        {"credentials_not_stored", [&] { dialogs.CredentialsNotStored(); }},
    };
    // The dialogs are called directly, without the failures that lead to them. Clearing the list
    // after each picture lets the next case insist on exactly one dialog.
    for (const auto& [name, show] : cases) {
        show();
        journey.RunFrame();
        ASSERT_EQ(journey.device.shell.dialogs.size(), 1u) << name;
        journey.Picture("native_" + name);
        journey.device.shell.dialogs.clear();
    }
}

TEST(SceneSwitch, TheOverlayStaysFromADownloadUntilItsSwitch) {
    Journey journey;
    journey.Start();
    journey.EditPlayer(UnlockLakeGeorge);
    // The edit changed the server's player only. This brings the unlocked location into the
    // running game before its bundles are requested.
    ServerConnectionManager::Instance->FetchUserData();
    const StartupData& events = journey.Data().startup;
    journey.network.transferTime = 1;
    const auto fetch =
        journey.Context().services.bundles->DownloadAllAssetBundles("lake_george", true);
    journey.RunFor(0.7f);
    // A download by itself shows nothing; the overlay appears when its event is raised.
    EXPECT_FALSE(journey.Sees("DownloadOverlay"));

    events.onStartSceneDownloaderOverlay.Raise();
    journey.WaitForText("DownloadOverlay", "Downloading Lake George 60 %");
    journey.Picture("download_overlay");
    journey.WaitFor("the download", [&] { return !fetch.IsRunning(); });
    // Asking to hide the overlay does not remove it while the switch is still to come, so a second
    // later it still stands at 100 %.
    events.onHideDownloaderOverlay.Raise();
    journey.RunFor(1);
    EXPECT_EQ(journey.Text("DownloadOverlay"), "Downloading Lake George 100 %");

    ServerConnectionManager::Instance->Operations<WorldMapOperations>().LocationSelect(
        "lake_george");
    // The old scene counts as playing until the switch takes effect, so the new one is awaited
    // before ExpectPlayingAt.
    journey.WaitFor("bundle:lake_george");
    ExpectPlayingAt(journey, "bundle:lake_george");
}

TEST(SceneSwitch, ARestartInTheMiddleOfOneStillFinishesStarting) {
    // Before the screen is covered, as it becomes so, and afterwards.
    for (const float seconds : {0.1f, 0.35f, 1.0f}) {
        Journey journey;
        journey.Start();
        // The two events start the covering of the screen without a real switch behind them, so
        // nothing but the restart can clear it away.
        journey.Data().startup.onStartSceneDownloaderOverlay.Raise();
        journey.Data().worldmap.onStartedSwitchingLocation.Raise();
        journey.RunFor(seconds);
        ServerConnectionManager::Instance->HardReload();
        // Without this wait, the scene being left could pass for the restarted game.
        journey.WaitFor("LoadingScreen");
        EXPECT_FALSE(journey.Sees("CoverCanvas/Cover"));
        ExpectPlayingAt(journey, "Belize");
    }
}

TEST(SceneSwitch, TheTownIsRememberedAndHasAWayBack) {
    Journey journey;
    journey.Start();
    journey.Context().services.sceneLoader->LoadScene(townSceneName);
    journey.WaitUntilPlaying();
    journey.Picture("town");
    EXPECT_EQ(journey.network.Count("order_board"), 1);

    journey.Start();
    EXPECT_EQ(journey.GetEngine().scenes.ActiveName(), townSceneName);
    // The starts have already asked for the buildings, so the return from the background is
    // measured against this count: exactly one more request.
    const int asked = journey.network.Count("user_buildings_2");
    journey.Pause(60);
    EXPECT_EQ(journey.network.Count("user_buildings_2"), asked + 1);
    journey.ExpectCountersMatchServer();

    journey.Tap("FishingButton");
    ExpectPlayingAt(journey, "Belize");
}

}  // namespace
}  // namespace brinvale
