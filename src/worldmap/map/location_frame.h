#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "foundations/kit/indicators.h"
#include "model/worldmap/locations.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {

class Button;
class ResourcesLoader;

enum class LocationStatusEnum {
    Unlocked_Selected,
    Unlocked_Unselected,
    Locked,
    Dated_ComingSoon,
    ComingSoon
};

/// One location on the world map.
class WorldMap_Location_Frame : public Component {
public:
    struct Config {
        WorldMapNeeds data;
        ResourcesLoader& loader;
        Button& button;

        Image& preview;
        SceneObject& loadingIcon;
        /// The flag, the name and the country.
        SceneObject& nameplate;
        Image& flag;
        Text& name;
        Text& country;
        ui::BarWidget stars;
        ui::BarWidget download;

        // Each is shown in one status.
        SceneObject& unlockedFrame;
        Image& avatar;
        SceneObject& travelSign;
        SceneObject& lockedVeil;
        Text& requirement;
        ui::BarWidget unlockProgress;
        SceneObject& datedPanel;
        Text& remainingTime;
        SceneObject& comingSoonPanel;
        Text& comingSoonText;
    };
    explicit WorldMap_Location_Frame(Config config) : config(config) {}

    /// Shows the record at that place of the location list.
    void SetFrame(std::size_t listIndex);
    void Click();
    void ShowProgressBar();
    void CancelDownload();
    void OnAvatarChanged();

    LocationStatusEnum Status() const { return status; }
    const std::string& Location() const { return location; }

    Signal<const std::string&, LocationStatusEnum> onClicked;

private:
    void OnUpdate() override;

    const LocationStatus& Record() const;
    bool IsBeingDownloaded() const;
    std::string UpperCaseName() const;
    void ShowPanels();
    void ShowTexts();
    void ShowPreview();
    void ShowRemainingTime();
    void FollowDownload();

    Config config;
    std::size_t index = 0;
    std::string location;
    LocationStatusEnum status = LocationStatusEnum::ComingSoon;
    int shownReleaseIn = 0;
    bool downloading = false;
};

/// A postcard of a location, as the next row of the map's list.
WorldMap_Location_Frame& BuildLocationFrame(SceneObject& list, const WorldMapNeeds& data,
                                            ResourcesLoader& loader);

}  // namespace brinvale
