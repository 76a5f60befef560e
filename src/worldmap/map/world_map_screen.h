#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "foundations/screens/screenable.h"

#include <optional>
#include <string>
#include "worldmap/worldmap_needs.h"

namespace brinvale {

class BundleDownloader;
class WorldMapOperations;

class ResourcesLoader;
class ScreenAnimation;
class ScrollView;
class WorldMap_Location_Frame;
enum class LocationStatusEnum;

inline constexpr ScreenKey worldMapScreen{"Worldmap"};

/// The screen that lists the locations and takes the player to one, downloading it first.
class WorldMapScreen : public Component, public IScreenable {
public:
    struct Config {
        WorldMapNeeds data;
        WorldMapOperations& server;
        ResourcesLoader& loader;
        BundleDownloader& downloader;
        ScreenAnimation& animation;
        ScrollView& scroll;
    };
    explicit WorldMapScreen(Config config) : IScreenable(worldMapScreen), config(config) {}

    void OpenScreen() override;
    /// By the player's hand.
    void CloseScreen();
    void CloseScreen(bool triggerEvent) override;

    void RequestLocations();
    void LoadLocations();
    void OnAvatarChanged();

    void ShowProgressBarInDownloadingLocation();
    void CancelLocationBundleDownload();
    /// A map that was closed meanwhile joins nothing.
    void LocationBundleHasFinishedDownloading();

    Signal<> onWorldMapScreenOpened;
    Signal<> onWorldMapScreenClosed;

private:
    void OnStart() override;

    void ScrollToPlayer();
    void LocationClicked(const std::string& location, LocationStatusEnum status);
    void OfferToJoin(const std::string& location);
    void SwitchToLocation(const std::string& location);
    /// From here on the screen is covered, so that nothing else is done in the place being left.
    void Travel(const std::string& location);
    WorldMap_Location_Frame* FrameOf(const std::string& location) const;

    Config config;
    /// Frames beyond the end of the list are inactive.
    std::vector<WorldMap_Location_Frame*> framesList;
    std::optional<std::size_t> selectedIndex;
    /// Empty unless a download that the map began is running.
    std::string locationToLoad;
    bool imWaitingTheDownloadOfALocation = false;
};

}  // namespace brinvale
