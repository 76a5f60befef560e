#pragma once

#include "engine/core/component.h"
#include "startup/startup_needs.h"

namespace brinvale {

class BundleDownloader;

/// Gathers the locations whose fish the screens ask for, and has them fetched in one batch.
class FishBundlesDownloaderManager : public Component {
public:
    struct Config {
        StartupNeeds data;
        BundleDownloader& downloader;
        /// Requests that come within this many seconds share a batch.
        float downloadDelay = 0.25f;
    };
    explicit FishBundlesDownloaderManager(Config config) : config(config) {}

    /// For the locations in `locationsNeeded`.
    void DownloadBundles();
    void RequestedBundlesHaveFinishedDownloading();

private:
    void OnStart() override;
    void DownloadBundlesNow();

    Config config;
    bool fishesAreBeingDownloaded = false;
    bool askedDuringBatch = false;
};

}  // namespace brinvale
