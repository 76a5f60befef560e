#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "model/worldmap/location_fish_list.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {

class FishUIInstancer;
class Image;
class ResourcesLoader;
class ScreenAnimation;
class Text;
namespace ui {
class BarFill;
}

/// One fish of the location's list. Its model is loaded when the frame first comes into view, and
/// is a silhouette until the fish has been caught.
class AvailableFishFrame : public Component {
public:
    struct Config {
        WorldMapNeeds data;
        ResourcesLoader& loader;
        FishUIInstancer& fish;
        /// The list's; a model outside its window is hidden while it opens or closes.
        const ScreenAnimation& animation;
        SceneObject& loadingIcon;
        Text& fishName;
        Text& fishStars;
        ui::BarFill& starsFill;

        // What an ordinary fish has.
        Text* fishLevel = nullptr;
        Text* barText = nullptr;
        Image* baitIcon = nullptr;
        // What the legendary one has.
        SceneObject* legendaryLockIcon = nullptr;
    };
    explicit AvailableFishFrame(Config config) : config(config) {}

    void SetFrame(const LocationFishItem& item, bool legendaryUnlocked);
    void FrameCLicked() { openFishInfo.Invoke(shown.name); }

    /// With the fish's wire name.
    Signal<const std::string&> openFishInfo;

private:
    void OnStart() override;
    void OnAfterUpdate() override;
    bool IsVisibleInAnimation() const;

    Config config;
    LocationFishItem shown;
    bool modelIsCurrent = false;
    /// How far beyond the unfolding window a model may still show.
    float hidingOffset = 0;
};

}  // namespace brinvale
