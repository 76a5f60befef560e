#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"

namespace brinvale {

class Model;
class Resources;
struct SOAssetBundleHolder;
struct WorldMapData;

/// Pictures and fish by name, from the built-in content or else from the downloaded locations.
/// It keeps nothing itself: the engine reads a built-in thing once, and a bundle owns its entries.
class ResourcesLoader {
public:
    ResourcesLoader(Resources& builtIn, SOAssetBundleHolder& bundles, const WorldMapData& worldmap)
        : builtIn(builtIn), bundles(bundles), worldmap(worldmap) {}

    /// "bait/bait_<fish>", "avatars/avatar3", ... One found nowhere gives a stand-in bait.
    SpritePtr GetSprite(std::string_view spriteName);
    /// "LocationPreview/<location>". Empty when there is none.
    SpritePtr GetLocationPreview(std::string_view locationName);
    /// "Fishes/fish_<fish>", built in or of the player's location. Empty when there is none.
    std::shared_ptr<const Model> GetFish(std::string_view fishName);
    std::shared_ptr<const Model> GetFishFromBundle(const std::string& locationName,
                                                   std::string_view fishName);

private:
    SpritePtr FindBait(const std::string& locationName, std::string_view spriteName);

    Resources& builtIn;
    SOAssetBundleHolder& bundles;
    const WorldMapData& worldmap;
};

}  // namespace brinvale
