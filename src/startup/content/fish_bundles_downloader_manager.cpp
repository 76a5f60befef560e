/*
 * Collects requests for fish and passes them to the BundleDownloader as one batch at a time.
 * DownloadBundles starts a delay, DownloadBundlesNow picks the needed locations without fish, and
 * RequestedBundlesHaveFinishedDownloading must be called after the batch, since it alone lets the
 * next one start.
 */
#include "startup/content/fish_bundles_downloader_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "startup/content/bundle_downloader.h"
#include "startup/startup_needs.h"

namespace brinvale {
namespace {

// Belize's fish are built in: there is no bundle of them to fetch.
bool HasFishes(const StartupData& shared, const std::string& location) {
    return location == WireName(Locations::Belize) ||
           shared.downloadedFishesBundlesLocations.Contains(location);
}

/// Keeps the first of each name, in order.
void KeepFirstOfEach(std::vector<std::string>& names) {
    // "a", "b", "a" becomes "a", "b".
    std::vector<std::string> kept;
    for (std::string& name : names) {
        if (std::ranges::find(kept, name) == kept.end()) kept.push_back(std::move(name));
    }
    names = std::move(kept);
}

void RemoveFirst(std::vector<std::string>& names, const std::string& name) {
    if (const auto found = std::ranges::find(names, name); found != names.end()) names.erase(found);
}

}  // namespace

void FishBundlesDownloaderManager::OnStart() {
    config.data.startup.downloadedFishesBundlesLocations.list.clear();
    config.data.startup.locationsNeeded.list.clear();
}

void FishBundlesDownloaderManager::DownloadBundles() {
    // The first call gets false back and starts the delay; a later one, before the batch has
    // finished, gets true and is only remembered.
    askedDuringBatch = std::exchange(fishesAreBeingDownloaded, true);
    if (!askedDuringBatch)
        CallAfter(config.downloadDelay, &FishBundlesDownloaderManager::DownloadBundlesNow);
}

void FishBundlesDownloaderManager::DownloadBundlesNow() {
    // Requests made during the delay are already in the list read below, so they need no second
    // batch.
    askedDuringBatch = false;
    std::vector<std::string> batch;
    for (const std::string& location : config.data.startup.locationsNeeded.list) {
        if (HasFishes(config.data.startup, location)) continue;
        Log("Will download {}", location);
        batch.push_back(location);
    }
    // With nothing to fetch, the batch must still be finished here, or the flag would stay set and
    // hold back later requests.
    if (batch.empty()) return RequestedBundlesHaveFinishedDownloading();
    Log("Will download {} locations", batch.size());
    KeepFirstOfEach(batch);
    config.downloader.DownloadFishesAssetBundles(std::move(batch));
}

void FishBundlesDownloaderManager::RequestedBundlesHaveFinishedDownloading() {
    StartupData& shared = config.data.startup;
    std::vector<std::string>& needed = shared.locationsNeeded.list;
    KeepFirstOfEach(shared.downloadedFishesBundlesLocations.list);
    for (const std::string& location : shared.downloadedFishesBundlesLocations.list)
        RemoveFirst(needed, location);
    RemoveFirst(needed, config.data.worldmap.playerLocationName.Value);
    // Has to be cleared before DownloadBundles is called again, which would otherwise only note
    // the request and start no delay.
    fishesAreBeingDownloaded = false;
    // A widget that asked meanwhile would otherwise wait for its fish until another one asks.
    if (askedDuringBatch && !needed.empty()) DownloadBundles();
    Log("Rising fishes Manager READY EVENT");
    // Raised even if another batch has just been scheduled, so that the fish already loaded can be
    // shown.
    shared.fishesBundlesAreReadyInFishesBundlesManager.Raise();
}

}  // namespace brinvale
