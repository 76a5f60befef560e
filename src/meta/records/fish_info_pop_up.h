#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "meta/live_fish_slot.h"
#include "meta/meta_needs.h"

namespace brinvale {

class BundleDownloader;
class Image;
class MetaOperations;
class Text;
class UIAnimations;

/// What is known of one fish: where it lives, the player's record and the world's.
class PopUp_FishInfo : public Component {
public:
    /// The window, its fish, and the icon that shows until the reply comes.
    struct Window {
        SceneObject& popUp;
        UIAnimations& popUpAnimations;
        Text& title;
        SceneObject& loadingIcon;
        LiveFishSlot fish;
    };

    /// Where the fish lives.
    struct Location {
        Text& locationName;
        Image& locationPreview;
    };

    /// The fish's figures: the player's and the world's records.
    struct Records {
        Text& starsNumber;
        Text& timesCaught;
        Text& yourRecord;
        Text& worldRecord;
        Text& recordHolder;
        Image& recordHolerAvatar;
    };

    /// What the scene it opens in hands it.
    struct Scene {
        /// A sprite by name, or null.
        std::function<SpritePtr(const std::string& location)> preview;
        /// Sends the player to fish at a location.
        std::function<void(const std::string& location)> locationSelect;
        std::function<void()> closeAnyScreenOpen;
        std::function<void()> openFishRecords;
        /// In the town every Go Fishing switches location.
        bool inTown = false;
    };

    struct Config {
        MetaNeeds data;
        MetaOperations& server;
        BundleDownloader& downloader;
        Window window;
        Location location;
        Records records;
        Scene scene;
    };
    explicit PopUp_FishInfo(Config config) : config(std::move(config)) {}

    void PopUp();
    void SetFishInfo();
    void GOTO();
    void Top100();
    void ClosePopUp();
    void LocationSelectFish();
    void ShowSceneDownloaderOverlay();
    void DownloadHasFinished();

private:
    Config config;
    std::string locationToJoin;
    bool shouldSelectANewLocation = false;
    bool shouldOpenFishRecords = false;
    bool imWaitingForStartDownloadOfALocation = false;
    bool waitingForJoinLocation = false;
};

}  // namespace brinvale
