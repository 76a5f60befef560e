#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundations/util/named_enum.h"

namespace brinvale {

class Bundle;
using BundlePtr = std::shared_ptr<const Bundle>;

/// The member names are part of a bundle's name on the server.
BRINVALE_NAMED_ENUM(AssetBundleType, scene, fishes, bait);

/// The loaded bundles of one location; one that is not loaded is empty.
struct SOAssetBundle {
    BundlePtr& Of(AssetBundleType kind) {
        if (kind == AssetBundleType::scene) return SceneAssetBundle;
        return kind == AssetBundleType::fishes ? FishesAssetBundle : BaitAssetBundle;
    }
    void UnloadAssetBundles() { *this = {}; }
    void UnloadFishBundle() { FishesAssetBundle.reset(); }

    BundlePtr SceneAssetBundle;
    BundlePtr FishesAssetBundle;
    BundlePtr BaitAssetBundle;
};

/// The downloaded content that is in memory, by location name. It lasts the whole run.
struct SOAssetBundleHolder {
    /// Succeeds for any name.
    SOAssetBundle& GetLocationBundles(const std::string& locationName) {
        return locationsBundles[locationName];
    }

    std::map<std::string, SOAssetBundle> locationsBundles;
};

}  // namespace brinvale
