/*
 * Looks up sprites and fish models by name, first in the built-in content and then in the bundles
 * that the holder has for a location. Sprites may come from the player's location or an unlocked
 * one and end in a fallback, while fish are sought in a single location and may be missing.
 */
#include "startup/content/resources_loader.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/world/model/bundle.h"
#include "model/worldmap/worldmap_data.h"
#include "startup/content/asset_bundles.h"

namespace brinvale {
namespace {

constexpr std::string_view fallbackBait = "bait/bait_megalops_atlanticus";

/// A bundle has no folders.
std::string_view NameInBundle(std::string_view name, std::string_view folder) {
    // The key is used only for the comparison; the cut is made in the name as given. "bait/bait_x"
    // becomes "bait_x", and a name without the folder stays whole.
    return NameKey(name).starts_with(folder) ? name.substr(folder.size()) : name;
}

}  // namespace

SpritePtr ResourcesLoader::GetSprite(std::string_view spriteName) {
    if (SpritePtr sprite = builtIn.FindSprite(spriteName)) return sprite;
    // The player's location comes first and is searched even if it is not unlocked.
    if (SpritePtr bait = FindBait(worldmap.playerLocationName.Value, spriteName)) return bait;
    for (const LocationStatus& status : worldmap.locationsListScriptable.locations) {
        if (!status.unlocked) continue;
        if (SpritePtr bait = FindBait(status.location, spriteName)) return bait;
    }
    return builtIn.GetSprite(fallbackBait);
}

SpritePtr ResourcesLoader::FindBait(const std::string& locationName, std::string_view spriteName) {
    const BundlePtr& baits = bundles.GetLocationBundles(locationName).BaitAssetBundle;
    // The location has no bait bundle loaded; the empty result sends GetSprite on to the next one.
    if (!baits) return nullptr;
    return MakeSprite(std::string(spriteName),
                      baits->FindTexture(NameInBundle(spriteName, "bait/")));
}

SpritePtr ResourcesLoader::GetLocationPreview(std::string_view locationName) {
    SpritePtr preview = builtIn.FindSprite(locationName);
    if (!preview) Log("Warning: No sprite {} found on resources", locationName);
    return preview;
}

ModelPtr ResourcesLoader::GetFish(std::string_view fishName) {
    return GetFishFromBundle(worldmap.playerLocationName.Value, fishName);
}

ModelPtr ResourcesLoader::GetFishFromBundle(const std::string& locationName,
                                            std::string_view fishName) {
    // A built-in fish wins over one of the same name in the bundle.
    if (ModelPtr fish = builtIn.FindModel(fishName)) return fish;
    const BundlePtr& fishes = bundles.GetLocationBundles(locationName).FishesAssetBundle;
    return fishes ? fishes->FindModel(NameInBundle(fishName, "fishes/")) : nullptr;
}

}  // namespace brinvale
