#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

class Image;
class LanguageDictionaryDefinition;
class ResourcesLoader;
class Text;
struct Bait;
struct SelectedBait;
struct FishingPlace;

/// How baits are pictured and named where the player is fishing: at home, or in a duel.
struct BaitLooks {
    /// For an empty name, a bare hook.
    SpritePtr Picture(const std::string& baitName) const;
    /// The fish that the bait is for, or the location.
    std::string Subject(const std::string& baitName) const;

    ResourcesLoader& resourcesLoader;
    const LanguageDictionaryDefinition& language;
    const FishingPlace& place;
    FishingGameStatusReference fishingGameStatusReference;
};

/// The fishing screen's button for the bait in use.
class MainUI_BaitBtn : public Component {
public:
    struct Config {
        Image& baitIcon;
        Text& baitAmount;
        SceneObject& baitAmountFrame;
        SceneObject& plusIcon;
        const SelectedBait& selectedBait;
        BaitLooks looks;
    };
    explicit MainUI_BaitBtn(Config config) : config(std::move(config)) {}

    void DisplaySelectedBait();

private:
    void OnStart() override { DisplaySelectedBait(); }

    Config config;
};

/// A bait's picture with an amount and what it is for.
struct BaitRibbon {
    void SetInfo(std::string_view amount, const std::string& baitName) const;

    Text& mainInfoText;
    Text& secondInfoText;
    Image& icon;
    BaitLooks looks;
};

}  // namespace brinvale
