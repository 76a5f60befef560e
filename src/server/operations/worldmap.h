#pragma once

#include <string_view>

#include "server/operations/feature_operations.h"

namespace brinvale {

struct FoundationData;
struct CurrenciesData;
struct ShopData;
struct FishingData;
struct WorldMapData;
struct TownData;

/// The parts of the game's data that these replies write.
struct WorldMapParts {
    explicit WorldMapParts(GameData& all);

    FoundationData& foundation;
    CurrenciesData& currencies;
    ShopData& shop;
    FishingData& fishing;
    WorldMapData& worldmap;
    TownData& town;
};

/// The world map and the fish laboratory.
class WorldMapOperations : public OperationsOn<WorldMapParts> {
public:
    using OperationsOn::OperationsOn;

    void LocationList();
    void LocationSelect(std::string_view location);
    void LocationFish();
    void FishLabList();
    void FishLabResearch(std::string_view fishName);
};

}  // namespace brinvale
