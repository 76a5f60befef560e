#pragma once

#include <string_view>

#include "server/operations/feature_operations.h"

namespace brinvale {

/// The world map and the fish laboratory.
class WorldMapOperations : public FeatureOperations {
public:
    using FeatureOperations::FeatureOperations;

    void LocationList();
    void LocationSelect(std::string_view location);
    void LocationFish();
    void FishLabList();
    void FishLabResearch(std::string_view fishName);
};

}  // namespace brinvale
