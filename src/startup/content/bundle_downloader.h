#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "startup/content/asset_bundles.h"
#include "startup/startup_needs.h"

namespace brinvale {

class ServerConnectionManager;
struct DownloadError;
struct StartupData;

/// The gateway's downloads of location content; it shares the gateway's object and its fate.
/// Progress and events are in StartupData. A failure opens a dialog that restarts the game.
class BundleDownloader : public Component {
public:
    struct Config {
        ServerConnectionManager& gateway;
        StartupNeeds data;
        SOAssetBundleHolder& assetBundlesHolder;
    };
    explicit BundleDownloader(Config config) : config(config) {}

    /// Fetches the scene, fish and baits of a location, cancelling the fetch before. Without
    /// `needDownload`, a location whose scene is not in the cache is left out.
    RoutineHandle DownloadAllAssetBundles(const std::string& location, bool needDownload);
    /// The two walks over the location list at start-up.
    RoutineHandle DownloadAllUnlockedLocationsBundlesEnum();
    RoutineHandle LoadDowloadedLocations();
    /// Only the fish, one location after another.
    void DownloadFishesAssetBundles(std::vector<std::string> locations);
    void ClearAssetBundleCache();

    bool HasFailed() const { return failed; }
    std::string BuildAssetBundleURL(std::string_view location, AssetBundleType kind) const;

private:
    Routine FetchLocation(std::string location, bool needDownload);
    Routine WalkLocations(bool allUnlocked);
    Routine FetchFishes(std::vector<std::string> locations);

    bool IsNeededAtStart(const std::string& location) const;
    void Store(const std::string& location, AssetBundleType kind, BundlePtr bundle);
    void UnloadFishes(const std::string& location);
    void ReportUnreadableFishes(const DownloadError& error) const;
    void Fail(const DownloadError& error);
    void EndDownloading();
    StartupData& Shared() const;

    Config config;
    RoutineHandle currentSceneDownloadRoutine;
    bool failed = false;
};

/// "Downloading Lake George 45 %"
std::string DownloadStatusLine(const StartupNeeds& data, std::string_view location);

}  // namespace brinvale
