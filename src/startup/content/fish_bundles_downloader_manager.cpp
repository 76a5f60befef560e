#include "startup/content/fish_bundles_downloader_manager.h"

#include "engine/core/log.h"
#include "model/game_data.h"
#include "startup/content/bundle_downloader.h"

namespace brinvale {
namespace {

bool HasFishes(const StartupData& shared, const std::string& location) {
    return location == WireName(Locations::Belize) ||
           shared.downloadedFishesBundlesLocations.Contains(location);
}

}  // namespace

void FishBundlesDownloaderManager::OnStart() {
    config.data.startup.downloadedFishesBundlesLocations.list.clear();
    config.data.startup.locationsNeeded.list.clear();
}

void FishBundlesDownloaderManager::DownloadBundles() {
    askedDuringBatch = std::exchange(fishesAreBeingDownloaded, true);
    if (!askedDuringBatch)
        CallAfter(config.downloadDelay, &FishBundlesDownloaderManager::DownloadBundlesNow);
}

void FishBundlesDownloaderManager::DownloadBundlesNow() {
    askedDuringBatch = false;
    SOReferenceList batch;
    for (const std::string& location : config.data.startup.locationsNeeded.list) {
        if (HasFishes(config.data.startup, location) || batch.Contains(location)) continue;
        Log("Will download {}", location);
        batch.list.push_back(location);
    }
    if (batch.list.empty()) return RequestedBundlesHaveFinishedDownloading();
    Log("Will download {} locations", batch.list.size());
    config.downloader.DownloadFishesAssetBundles(std::move(batch.list));
}

void FishBundlesDownloaderManager::RequestedBundlesHaveFinishedDownloading() {
    StartupData& shared = config.data.startup;
    std::erase_if(shared.locationsNeeded.list, [&](const std::string& location) {
        return HasFishes(shared, location) ||
               location == config.data.worldmap.playerLocationName.Value;
    });
    fishesAreBeingDownloaded = false;
    if (askedDuringBatch && !shared.locationsNeeded.list.empty()) DownloadBundles();
    Log("Rising fishes Manager READY EVENT");
    shared.fishesBundlesAreReadyInFishesBundlesManager.Raise();
}

}  // namespace brinvale
