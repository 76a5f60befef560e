#pragma once

#include "engine/core/component.h"
#include "foundations/screens/screenable.h"

#include <array>
#include <string>
#include "worldmap/worldmap_needs.h"

namespace brinvale {

class WorldMapOperations;

class AvailableFishFrame;
class ResourcesLoader;
class ScreenAnimation;
class Text;

inline constexpr ScreenKey availableFishScreen{"AvailableFish"};

/// The screen that lists the fish of the player's location.
class PopUp_AvailableFish : public Component, public IScreenable {
public:
    static constexpr std::size_t frameCount = 10;

    struct Config {
        WorldMapNeeds data;
        WorldMapOperations& server;
        ScreenAnimation& animation;
        Text& title;
        Text& caught;
        /// Shown until the first list has arrived.
        SceneObject& loadingIcon;
        /// The last is the legendary fish's.
        std::array<AvailableFishFrame*, frameCount> availableFishFrames;
    };
    explicit PopUp_AvailableFish(Config config)
        : IScreenable(availableFishScreen), config(config) {}

    void OpenScreen() override;
    /// Asked for just after the opening, it waits a moment and then brings the main interface back.
    void CloseScreen(bool triggerEvent) override;
    void OpenBaitShop();

    void LoadFishes();
    void OpenFishInfoPopUp(const std::string& fishName);

private:
    void OnStart() override;

    void ShowHeadings(int totalCaught);
    void CheckIfWillOpenShop(bool mustTriggerEvent);

    Config config;
    float closableAt = 0;
    CallId deferredClose{};
    bool openBaitshopAtClosing = false;
};

PopUp_AvailableFish& BuildFishList(SceneObject& canvas, const WorldMapNeeds& data,
                                   WorldMapOperations& server, ResourcesLoader& loader);

}  // namespace brinvale
