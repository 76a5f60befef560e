/*
 * Fetches the asset bundles of locations, puts them into the shared holder and reports through
 * StartupData. Scene, fish and bait of one location go through FetchLocation, whose routine is
 * kept so that a new request can stop it; WalkLocations has it run for one location after another.
 * Fish alone go through FetchFishes, which is started apart from that handle and tries again when
 * the server's bytes are no bundle. Both poll a BundleRequest frame by frame, hand the bundle to
 * Store, and end in Fail when none can be had.
 */
#include "startup/content/bundle_downloader.h"

#include "engine/core/engine.h"
#include "engine/device/content.h"
#include "engine/device/shell.h"
#include "foundations/foundation_data.h"
#include "model/duels/duel_found.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/server_connection_manager.h"
#include "services/crash_reporter.h"
#include "startup/content/download.h"
#include "startup/startup_needs.h"

namespace brinvale {
namespace {

// Part of the address and, through its last segment, of the cache name, so another value here also
// makes devices pass over the copies they hold.
constexpr std::string_view ASSET_BUNDLE_SERVER_VERSION = "v1";
constexpr AssetBundleType kinds[] = {AssetBundleType::scene, AssetBundleType::fishes,
                                     AssetBundleType::bait};
// Three kinds add up to 0.99, so FetchLocation sets 1 itself at the end.
constexpr float shareOfOneKind = 0.33f;
constexpr int attemptsPerFishBundle = 3;

std::string_view GetPlatformString(const DeviceFacts& facts) {
    if (facts.platform == "IPhonePlayer") return "ios";
    return facts.platform == "Android" ? "android" : "standalone";
}

/// Opens the time-out dialog when a download that has begun stands still. The count-down ends with
/// the watch, so also when its routine is cancelled.
class StallWatch {
public:
    explicit StallWatch(ServerConnectionManager& gateway) : gateway(gateway) {}
    ~StallWatch() { gateway.TimeOut().StopTimeOut(); }

    void Observe(float progress) {
        // Each change of progress starts the count-down anew, and an unchanged value lets it run
        // on. The first comparison is with 0, so nothing starts before the progress has left 0.
        if (std::exchange(lastProgress, progress) == progress) return;
        gateway.TimeOut().StartTimeOut(
            [&dialogs = gateway.Dialogs()] { dialogs.ShowNativeDialogNoInternet(); });
    }

private:
    ServerConnectionManager& gateway;
    float lastProgress = 0;
};

}  // namespace

StartupData& BundleDownloader::Shared() const {
    return config.data.startup;
}

std::string BundleDownloader::BuildAssetBundleURL(std::string_view location,
                                                  AssetBundleType kind) const {
    // For lake_george the last segment begins with lake_george_ and ends in _v1. BundleRequest
    // takes what follows the last slash as the cache name, so a slash inside a location has to be
    // encoded or the name would be cut.
    return config.gateway.Addresses().GameUrl(fmt::format(
        "/downloads/asset_bundles/{}/{}_{}_{}", GetPlatformString(GetEngine().device.shell.Facts()),
        EncodeUrlSegment(location), NameOf(kind), ASSET_BUNDLE_SERVER_VERSION));
}

RoutineHandle BundleDownloader::DownloadAllAssetBundles(const std::string& location,
                                                        bool needDownload) {
    if (currentSceneDownloadRoutine) {
        Shared().onAssetBundleDownloadHasBeenCancelled.Raise();
        // Two fetches at once would write the same progress and location name in StartupData, so
        // the old one stops before the new one starts.
        currentSceneDownloadRoutine.Stop();
    }
    return currentSceneDownloadRoutine = StartRoutine(FetchLocation(location, needDownload));
}

// The location is taken by value, since the routine runs on over many frames, when the caller's
// string may be gone.
Routine BundleDownloader::FetchLocation(std::string location, bool needDownload) {
    StartupData& shared = Shared();
    FloatVariable& progress = shared.currentAssetBundleDownloadProgress;
    shared.currentSceneWhoseBundlesAreBeingDownloaded.SetValue(location);
    progress.SetValue(0);
    // Also takes the location off the list of loaded fish, which must not name fish that the
    // holder has let go.
    UnloadFishes(location);
    config.assetBundlesHolder.GetLocationBundles(location).UnloadAssetBundles();

    float assetsCompleteLoadProgress = 0;
    bool hasStartedDownload = false;
    for (const AssetBundleType kind : kinds) {
        // One bundle a frame, and no event before the caller has begun to wait for it.
        co_await NextFrame();
        BundleRequest request(GetEngine().device, BuildAssetBundleURL(location, kind));
        StallWatch stallWatch(config.gateway);
        while (!request.Poll()) {
            stallWatch.Observe(request.Progress());
            // With the scene done and the fish half fetched, this gives 0.33 + 0.5 * 0.33 = 0.495.
            progress.SetValue(assetsCompleteLoadProgress + request.Progress() * shareOfOneKind);
            // The exchange runs only once bytes come from the server, so the flag marks the first
            // such bundle. The event below is therefore raised at most once per fetch, also when
            // the fish and the bait both have to be downloaded.
            if (request.IsComingFromServer() && !std::exchange(hasStartedDownload, true)) {
                // The scene alone decides whether a location is left out: when it is cached,
                // missing fish or bait are fetched even without needDownload. Leaving here drops
                // the request and raises no finished event.
                if (kind == AssetBundleType::scene) {
                    Log("¡First DOWNLAOD!");
                    // A location that was on the device stays there.
                    if (!needDownload && !request.ReplacesDamagedCopy()) co_return;
                }
                shared.currentlyDownloadingAssetBundle.SetValue(true);
                shared.onAssetBundleMustBeDownloaded.Raise();
            }
            co_await NextFrame();
        }
        assetsCompleteLoadProgress += shareOfOneKind;
        progress.SetValue(assetsCompleteLoadProgress);

        if (!request.bundle) {
            // Bundles stored before the failure stay in the holder, and
            // onAssetBundleDownloadFinished is not raised.
            EndDownloading();
            Log("ASSET BUNDLE ERROR: {}", request.error.text);
            co_return Fail(request.error);
        }
        Store(location, kind, request.bundle);
    }
    progress.SetValue(1);
    EndDownloading();
    shared.onAssetBundleDownloadFinished.Raise();
}

RoutineHandle BundleDownloader::DownloadAllUnlockedLocationsBundlesEnum() {
    return StartRoutine(WalkLocations(true));
}

RoutineHandle BundleDownloader::LoadDowloadedLocations() {
    return StartRoutine(WalkLocations(false));
}

// With true, the walk takes the unlocked locations and downloads what is missing. With false it
// takes locked ones too, but a missing scene is downloaded only where IsNeededAtStart says so.
Routine BundleDownloader::WalkLocations(bool allUnlocked) {
    // A copy: a newer list may arrive meanwhile.
    const auto locations = config.data.worldmap.locationsListScriptable.locations;
    for (const LocationStatus& status : locations) {
        if (status.location == WireName(Locations::Belize)) continue;
        if (allUnlocked && !status.unlocked) continue;
        const bool needDownload = allUnlocked || IsNeededAtStart(status.location);
        const RoutineHandle fetch = DownloadAllAssetBundles(status.location, needDownload);
        // Without this wait the next turn would cancel the fetch just started, as
        // DownloadAllAssetBundles keeps only one.
        co_await fetch;
    }
    // A location that was left out returns with its name still set as the current one, so the walk
    // resets it here.
    EndDownloading();
    Shared().onAllAssetBundlesFinishedDownloading.Raise();
}

bool BundleDownloader::IsNeededAtStart(const std::string& location) const {
    const std::string& playerLocation = config.data.worldmap.playerLocationName.Value;
    const std::string& duelLocation = config.data.duelFound.location;
    if (location != playerLocation && location != duelLocation) {
        Log("Just loading in memory this: {}", location);
        return false;
    }
    Log("Loading {} because is the player Location or the duel location", location);
    Log("playerLocationValue + {}", playerLocation);
    Log("duelFound.location: {}", duelLocation);
    return true;
}

void BundleDownloader::DownloadFishesAssetBundles(std::vector<std::string> locations) {
    // FetchFishes reads the last entry at its end, so it needs at least one.
    if (locations.empty()) return;
    for (const std::string& location : locations) {
        Log("Unloaded fishes bundles from {}", location);
        UnloadFishes(location);
    }
    Log("Downloading fishes bundles...");
    StartRoutine(FetchFishes(std::move(locations)));
}

Routine BundleDownloader::FetchFishes(std::vector<std::string> locations) {
    for (const std::string& location : locations) {
        const std::string url = BuildAssetBundleURL(location, AssetBundleType::fishes);
        // A damaged cached copy is replaced within one request and uses up no attempt. Only
        // unreadable bytes from the server lead to another: after two such answers a third try
        // follows, and if that is unreadable too the routine fails. A network or HTTP error fails
        // at once.
        for (int attempt = 1;; ++attempt) {
            co_await NextFrame();
            BundleRequest request(GetEngine().device, url);
            while (!request.Poll()) co_await NextFrame();
            if (request.bundle) {
                Store(location, AssetBundleType::fishes, request.bundle);
                break;
            }
            if (request.unreadable) ReportUnreadableFishes(request.error);
            if (!request.unreadable || attempt == attemptsPerFishBundle) {
                Log("error: {} {}", request.error.text, url);
                co_return Fail(request.error);
            }
        }
        // Raised after each location, while onFishesAssetDownloaded comes once, after the last.
        Shared().fishesBundlesAreReadyInFishesBundlesManager.Raise();
    }
    Log("Fishes donwloaded! {}", locations.back());
    Shared().onFishesAssetDownloaded.Raise();
}

void BundleDownloader::ReportUnreadableFishes(const DownloadError& error) const {
    Log("<color=red>Error while trying to load fishes asset bundle  {}</color>", error.text);
    CrashReporter::Log("This the list of downloaded fishes bundles: ");
    int index = 0;
    for (const std::string& location : Shared().downloadedFishesBundlesLocations.list) {
        // The index goes up only in the second call, so the log line and the key of a location
        // share a number, starting with 0 and fishes_bundle_0.
        CrashReporter::Log(fmt::format("Fishes bundle item {} with value: {}", index, location));
        CrashReporter::SetCustomKey(fmt::format("fishes_bundle_{}", index++), location);
    }
}

void BundleDownloader::Store(const std::string& location, AssetBundleType kind, BundlePtr bundle) {
    config.assetBundlesHolder.GetLocationBundles(location).Of(kind) = std::move(bundle);
    if (kind == AssetBundleType::fishes)
        Shared().downloadedFishesBundlesLocations.list.push_back(location);
}

void BundleDownloader::UnloadFishes(const std::string& location) {
    config.assetBundlesHolder.GetLocationBundles(location).UnloadFishBundle();
    // Takes out every equal entry, so a location that was listed twice is gone as well.
    std::erase(Shared().downloadedFishesBundlesLocations.list, location);
}

void BundleDownloader::Fail(const DownloadError& error) {
    // Nothing in this class sets the flag back, so HasFailed stays true for as long as the
    // component lives.
    failed = true;
    config.gateway.Dialogs().NoInternetConnectionNativeErrorPopUp(error.Detail());
}

void BundleDownloader::EndDownloading() {
    Shared().currentSceneWhoseBundlesAreBeingDownloaded.SetValue("");
    Shared().currentlyDownloadingAssetBundle.SetValue(false);
}

// The holder and the list have to be emptied together: a location left in the list would count as
// having its fish, and the fish manager would not ask for them again.
void BundleDownloader::ClearAssetBundleCache() {
    config.assetBundlesHolder.locationsBundles.clear();
    Shared().downloadedFishesBundlesLocations.list.clear();
    Log("{}",
        GetEngine().device.cache.Clear() ? "Cache cleared successfully" : "unable to clear cache");
}

std::string DownloadStatusLine(const StartupNeeds& data, std::string_view location) {
    const LanguageDictionaryDefinition& language = data.foundation.language;
    // The cast drops the fraction, so a progress of 0.495 is shown as 49.
    return fmt::format(
        "{} {} %",
        language.Format(DictionaryKeys::loading_location_content,
                        language.GetTranslation(location)),
        static_cast<int>(data.startup.currentAssetBundleDownloadProgress.Value * 100));
}

}  // namespace brinvale
