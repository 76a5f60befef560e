#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/graphics/color.h"

namespace brinvale {

class FishUIInstancer;
class Image;
class Text;

/// The heights between which the lab's grid shows its models: theirs are not clipped by its window.
struct VisibleBand : Component {
    float minY = 0;
    float maxY = 0;
};

/// One fish of the lab's grid, or its legendary frame. Its model is loaded once the tile comes into
/// view; a fish never caught is a dark silhouette.
class FishLab_Fish_Item : public Component {
public:
    struct Config {
        FishUIInstancer& fish;
        const VisibleBand& band;
        Image& backGroundImg;
        /// Shown from level 4 on; it turns while the fish has been caught.
        SceneObject& shinesGo;
        Image& backgroundShines;
        Text& fishName;
        Text& fishLevel;
        SceneObject& loadingIcon;
        std::string normalFrame = "ui/lab_tile";
        std::string fullFrame = "ui/lab_tile_full";
        Color shinesCaughtColor = Color::Hex(0xFFE27A);
        Color shinesUncaughtColor = Color::Hex(0xFFFFFF).WithAlpha(0.35f);

        // What the legendary frame has beside.
        bool isLegendary = false;
        /// Shown while it is locked: the lock, the stars, the phrase and the description.
        SceneObject* lockedParts = nullptr;
        /// Shown once it is open: the name, the level, the shine and the badge.
        SceneObject* unlockedParts = nullptr;
    };
    explicit FishLab_Fish_Item(Config config) : config(config) {}

    void SetData(const std::string& name, const std::string& latinName,
                 const std::string& levelText, bool caught, unsigned level,
                 const std::string& location);
    void SetLegendaryData(const std::string& name, const std::string& latinName,
                          const std::string& levelText, bool caught, bool unlocked,
                          const std::string& location);
    void DisableFish();
    void EnableFish() { disableFish = false; }
    void Fishclicked() { fishSelected = true; }
    void Fishunclicked() { fishSelected = false; }
    void Clear3dModel();

    const std::string& WireName() const { return currentFishNameLatin; }
    const std::string& Name() const { return currentFishName; }
    const std::string& LevelText() const { return currentFishLevel; }
    bool Caught() const { return caught; }
    /// Where the tile's fish swims, in the world.
    SceneObject& FishPlace() const;

private:
    void OnAfterUpdate() override;
    void Keep(const std::string& name, const std::string& latinName, const std::string& levelText,
              bool isCaught, const std::string& location);
    bool IsVisible() const;
    void LoadFishModel();

    Config config;
    std::string currentFishName;
    std::string currentFishNameLatin;
    std::string currentFishLevel;
    std::string fishLocation;
    bool caught = false;
    bool legendaryUnlocked = false;
    bool modelAlreadyLoaded = false;
    bool disableFish = false;
    bool fishSelected = false;
};

}  // namespace brinvale
