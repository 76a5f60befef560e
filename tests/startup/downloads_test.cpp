/*
 * Checks the download of location bundles, languages, offer icons and fish against a network,
 * cache and dialogs held in memory. The fixture wires the real components together on one object,
 * and a test starts a download, then answers its requests one by one in the order they were sent.
 * The results are read from the event names in heard, the request list, the cache entries and the
 * shared game data.
 */
#include <gmock/gmock.h>

#include "foundations/data/listen.h"
#include "model/game_data.h"
#include "server/server_connection_manager.h"
#include "startup/content/bundle_downloader.h"
#include "startup/content/file_downloader.h"
#include "startup/content/fish_bundles_downloader_manager.h"
#include "startup/content/resources_loader.h"
#include "support/sample_content.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Member order matters here. The data and bundles come before the stage, so they outlive the
// components that refer to them, and each component comes after the ones it is given. The
// constructor body runs last, when the listeners have everything they name.
struct Downloads : testing::Test {
    Downloads() {
        StartupData& shared = data.startup;
        Note(shared.onAssetBundleMustBeDownloaded, "must");
        Note(shared.onAssetBundleDownloadFinished, "finished");
        Note(shared.onAssetBundleDownloadHasBeenCancelled, "cancelled");
        Listen(shared.onFishesAssetDownloaded, fishes,
               &FishBundlesDownloaderManager::RequestedBundlesHaveFinishedDownloading);
        stage.device.shell.facts.debugBuild = true;
        stage.RunFrame();
    }

    void Note(GameEvent& event, const char* name) {
        Listen(event, stage.scene, [this, name] { heard.push_back(name); });
    }

    // Waits until a request beyond those already served exists, then counts it as served. Calls
    // therefore walk through the requests in order, and a request that a test did not expect turns
    // up at the next call.
    FakeNetwork::Exchange& NextRequest() {
        stage.RunUntil([this] { return requests.size() > served; });
        return requests.at(served++);
    }

    // Checks the end of the address before answering, so a wrong order of downloads fails here.
    // Without a body the answer is the sample bundle. The frames afterwards let the downloader
    // take the answer in.
    void Serve(const std::string& name, int status = 200, std::optional<std::string> body = {}) {
        FakeNetwork::Exchange& exchange = NextRequest();
        EXPECT_THAT(exchange.request.url, EndsWith("/" + name));
        exchange.Answer(status, body.value_or(sample));
        stage.RunFrames(3);
    }

    // Does what a caller has to do: put the location on the needed list first, then start the
    // download.
    void AskForFishes(const std::string& location) {
        data.startup.locationsNeeded.list.push_back(location);
        fishes.DownloadBundles();
    }

    const std::string sample =
        Zipped({{"fish_pike.glb", SampleGlb()}, {"bait_pike.png", SamplePng()}});
    std::vector<std::string> heard;
    std::size_t served = 0;
    GameData data;
    SOAssetBundleHolder bundles;
    Stage stage;
    std::deque<FakeNetwork::Exchange>& requests = stage.device.network.exchanges;
    std::vector<NativeDialog>& dialogs = stage.device.shell.dialogs;
    std::vector<std::string>& withFishes = data.startup.downloadedFishesBundlesLocations.list;
    SceneObject& object = stage.scene.AddChild("Gateway");
    ServerConnectionManager& gateway =
        object.Add<ServerConnectionManager>({.data = data, .addresses = {"game", "words"}});
    BundleDownloader& downloader = object.Add<BundleDownloader>({gateway, data, bundles});
    FileDownloader& files = object.Add<FileDownloader>({gateway, data.shop});
    FishBundlesDownloaderManager& fishes =
        object.Add<FishBundlesDownloaderManager>({data, downloader});
};

TEST_F(Downloads, OnlyARealDownloadIsAnnounced) {
    downloader.DownloadAllAssetBundles("lake", true);
    // Three bundles come one after another, yet "must" and "finished" are each heard once for the
    // location.
    for (const auto name : {"lake_scene_v1", "lake_fishes_v1", "lake_bait_v1"}) Serve(name);
    EXPECT_THAT(heard, ElementsAre("must", "finished"));
    EXPECT_THAT(withFishes, ElementsAre("lake"));

    heard.clear();
    downloader.DownloadAllAssetBundles("lake", false);
    // The location leaves the list within the call, before the cached fish are loaded again.
    EXPECT_THAT(withFishes, IsEmpty());
    stage.RunFor(1);
    // With all three bundles in the cache no request is sent, and "cancelled" is heard in place of
    // "must".
    EXPECT_THAT(heard, ElementsAre("cancelled", "finished"));
    EXPECT_EQ(requests.size(), 3u);

    // With the scene in the cache, the rest is fetched whether needed or not.
    heard.clear();
    stage.device.cache.Remove("lake_fishes_v1", 1);
    downloader.DownloadAllAssetBundles("lake", false);
    Serve("lake_fishes_v1");
    EXPECT_THAT(heard, ElementsAre("cancelled", "must", "finished"));
}

TEST_F(Downloads, AnErrorEndsTheLocationAndKeepsWhatCameBefore) {
    downloader.DownloadAllAssetBundles("lake", true);
    Serve("lake_scene_v1");
    Serve("lake_fishes_v1", 404);
    stage.RunFor(6);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_THAT(dialogs[0].message, HasSubstr("Error 404: "));
    EXPECT_TRUE(bundles.GetLocationBundles("lake").SceneAssetBundle);
    EXPECT_EQ(stage.device.cache.entries.size(), 1u);
    // The bait would have been the third request. The error stops the sequence before it, and
    // "finished" is never heard.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_THAT(heard, ElementsAre("must"));
}

TEST_F(Downloads, ADamagedCachedBundleIsFetchedAgainWithoutADialog) {
    std::string garbled = sample;
    // The length stays the same, but each byte in the second quarter changes, since the mask is
    // not zero. The scene below is damaged differently: it loses its last 30 bytes, where a zip
    // keeps its end record.
    for (std::size_t at = garbled.size() / 4; at < garbled.size() / 2; ++at) garbled[at] ^= 0x5a;
    FakeCache& cache = stage.device.cache;
    cache.Write("lake_scene_v1", 1, sample.substr(0, sample.size() - 30));
    cache.Write("lake_fishes_v1", 1, garbled);
    cache.Write("lake_bait_v1", 1, sample);

    // Not the player's location: only what is on the device is loaded.
    downloader.DownloadAllAssetBundles("lake", false);
    Serve("lake_scene_v1");
    Serve("lake_fishes_v1");
    stage.RunFor(1);

    EXPECT_THAT(dialogs, IsEmpty());
    // Only the two damaged bundles are requested. The intact bait is loaded from the cache, and
    // the new fish bundle replaces the garbled entry.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(bundles.GetLocationBundles("lake").BaitAssetBundle);
    EXPECT_EQ(cache.Read("lake_fishes_v1", 1), sample);
    EXPECT_THAT(heard, ElementsAre("must", "finished"));
    for (const auto name : {"lake_scene_v1", "lake_fishes_v1"}) {
        EXPECT_EQ(stage.Logged(fmt::format("The cached copy of {} is unreadable: ", name)), 1);
    }
}

TEST_F(Downloads, TheCountDownRunsOnlyWhileABegunDownloadStandsStill) {
    downloader.DownloadAllAssetBundles("lake", true);
    NextRequest().Progress(200, 0.456f);
    stage.RunFor(4);
    // The scene is the first of three bundles and fills 0.33 of the bar, so 0.456 of it shows as
    // about 0.15.
    EXPECT_FLOAT_EQ(data.startup.currentAssetBundleDownloadProgress.Value, 0.456f * 0.33f);

    downloader.DownloadAllAssetBundles("river", true);
    EXPECT_TRUE(requests[0].IsDropped());
    // Ten seconds without any progress open no dialog, because the new request has not begun. Once
    // it has, 5.1 seconds of standstill are enough.
    stage.RunFor(10);
    EXPECT_THAT(dialogs, IsEmpty());

    NextRequest().Progress(200, 0.1f);
    stage.RunFor(5.1f);
    EXPECT_EQ(dialogs.size(), 1u);
}

// Dots are escaped too, as a plain ".." segment would lead to the folder above. An unescaped "?"
// or "#" would end the path early.
TEST_F(Downloads, NamesFromTheServerStayInsideOneSegment) {
    downloader.DownloadAllAssetBundles("../a b?", true);
    EXPECT_EQ(NextRequest().request.url,
              "https://game/downloads/asset_bundles/standalone/%2E%2E%2Fa%20b%3F_scene_v1");
    files.DownloadLanguageDefintion("..", {});
    EXPECT_EQ(NextRequest().request.url, "https://words/json/brin-vale/%2E%2E/2");
    // An empty name sends nothing: the next request seen is already the one for the second icon.
    files.DownloadIcon("");
    files.DownloadIcon("7#é");
    EXPECT_EQ(NextRequest().request.url, "https://game/assets/offer-7%23%C3%A9.png");
}

TEST_F(Downloads, ALateLanguageOpensTheDialogAndStillArrives) {
    std::string language;
    files.DownloadLanguageDefintion("en", [&](std::string_view text) { language = text; });
    stage.RunFor(4);
    EXPECT_THAT(dialogs, IsEmpty());
    stage.RunFor(2);
    EXPECT_EQ(dialogs.size(), 1u);
    // The dialog does not drop the request, so the answer still reaches the callback.
    Serve("en/2", 200, "[]");
    EXPECT_EQ(language, "[]");
}

TEST_F(Downloads, AnOfferIconMustBeAPicture) {
    files.DownloadIcon("1");
    // Forty bytes still hold the PNG signature and header, which take 8 and 25 bytes, so a look at
    // the start alone would accept this picture.
    Serve("offer-1.png", 200, SamplePng().substr(0, 40));
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(data.shop.packsStatus.schedulePackIcon);
    files.DownloadIcon("2");
    Serve("offer-2.png", 200, SamplePng());
    EXPECT_TRUE(data.shop.packsStatus.schedulePackIcon);
}

TEST_F(Downloads, FishAskedForTogetherShareABatchAndLaterOnesFollowIt) {
    for (const auto location : {"lake", "river", "lake", "belize"}) AskForFishes(location);
    Serve("lake_fishes_v1");
    // Asked for while the first batch is under way, so it has to wait until river is done. No
    // request is made for belize, which stays on the needed list.
    AskForFishes("bay");
    Serve("river_fishes_v1");
    Serve("bay_fishes_v1");
    EXPECT_THAT(withFishes, ElementsAre("lake", "river", "bay"));
    EXPECT_THAT(data.startup.locationsNeeded.list, ElementsAre("belize"));

    Note(data.startup.fishesBundlesAreReadyInFishesBundlesManager, "ready");
    AskForFishes("river");
    stage.RunFor(1);
    // The list was not cleared since the start, so this also shows that fish fetched on their own
    // raise neither "must" nor "finished".
    EXPECT_THAT(heard, ElementsAre("ready"));
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(Downloads, ABatchNamesEveryWantedLocationAndFetchesEachOnce) {
    auto& needed = data.startup.locationsNeeded.list;
    needed = {"lake", "river", "lake", "home"};
    data.worldmap.playerLocationName.SetValue("home");
    withFishes = {"home"};
    fishes.DownloadBundles();
    Serve("lake_fishes_v1");
    Serve("river_fishes_v1");
    stage.RunFor(1);

    std::vector<std::string> told;
    std::ranges::copy_if(stage.log, std::back_inserter(told),
                         [](const std::string& line) { return line.starts_with("Will download"); });
    // The log counts lake twice, but home already has its fish and is left out. Of the three
    // named, only two are requested.
    EXPECT_THAT(told, ElementsAre("Will download lake", "Will download river", "Will download lake",
                                  "Will download 3 locations"));
    EXPECT_EQ(requests.size(), 2u);
    // Only the first of each is taken away.
    EXPECT_THAT(withFishes, ElementsAre("home", "lake", "river"));
    EXPECT_THAT(needed, ElementsAre("lake"));
}

// The unreadable cached copy does not count as a try. The three answers fail in different ways: an
// entry whose path leads out of the bundle, a zip cut in half, and bytes that are no zip. The
// dialog opens only after the last, and nothing bad stays in the cache.
TEST_F(Downloads, UnreadableFishAreFetchedThreeTimesInAll) {
    stage.device.cache.Write("lake_fishes_v1", 1, "rot");
    AskForFishes("lake");
    Serve("lake_fishes_v1", 200, Zipped({{"../fish_pike.glb", SampleGlb()}}));
    Serve("lake_fishes_v1", 200, sample.substr(0, sample.size() / 2));
    EXPECT_THAT(dialogs, IsEmpty());
    Serve("lake_fishes_v1", 200, "rot");
    stage.RunFor(1);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_THAT(stage.device.cache.entries, IsEmpty());
}

TEST_F(Downloads, BaitsComeFromUnlockedLocationsAndFishFromTheOneNamed) {
    stage.device.content.files["bait/bait_megalops_atlanticus"] = SamplePng();
    ResourcesLoader resources(stage.engine.resources, bundles, data.worldmap);
    downloader.DownloadAllAssetBundles("lake", true);
    for (const auto name : {"lake_scene_v1", "lake_fishes_v1", "lake_bait_v1"}) Serve(name);

    auto& locations = data.worldmap.locationsListScriptable.locations;
    locations.emplace_back().location = "lake";
    EXPECT_EQ(resources.GetSprite("bait/bait_pike")->name, "bait/bait_megalops_atlanticus");
    locations[0].unlocked = true;
    EXPECT_EQ(resources.GetSprite("bait/bait_pike")->name, "bait/bait_pike");

    // GetFish looks at the player's location, which is not set yet, while GetFishFromBundle is
    // told where to look.
    EXPECT_FALSE(resources.GetFish("Fishes/fish_pike"));
    EXPECT_TRUE(resources.GetFishFromBundle("lake", "Fishes/fish_pike"));
    data.worldmap.playerLocationName.SetValue("lake");
    EXPECT_TRUE(resources.GetFish("Fishes/fish_pike"));

    downloader.ClearAssetBundleCache();
    // Clearing also lets go of the bundles in memory, not just the stored entries.
    EXPECT_FALSE(resources.GetFish("Fishes/fish_pike"));
    EXPECT_THAT(stage.device.cache.entries, IsEmpty());
}

}  // namespace
}  // namespace brinvale
