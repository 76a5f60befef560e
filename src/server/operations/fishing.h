#pragma once

#include <string_view>

#include "server/operations/feature_operations.h"

namespace brinvale {

struct FoundationData;
struct CurrenciesData;
struct FishingData;
struct WorldMapData;
struct TownData;
struct MetaData;
struct SODuelFound;
struct FishCatchDuel;

/// The parts of the game's data that these replies write.
struct FishingParts {
    explicit FishingParts(GameData& all);

    FoundationData& foundation;
    CurrenciesData& currencies;
    FishingData& fishing;
    WorldMapData& worldmap;
    TownData& town;
    MetaData& meta;
    SODuelFound& duelFound;
    FishCatchDuel& playerDuelCatch;
};

/// The fishing requests: baits, the cast and its outcome.
class FishingOperations : public OperationsOn<FishingParts> {
public:
    using OperationsOn::OperationsOn;

    void FetchBaitList(std::string_view duelId = {});
    void BaitSelect(std::string_view baitId, std::string_view duelId = {});
    void FishCast(int bigFishBonus, std::string_view activeBoosters, std::string_view duelId = {});
    /// Sent once for each answered cast, with the fight log.
    void FishCatch(bool fishCaught, std::string_view duelId = {});

private:
    bool waitToCatchResult = false;
};

}  // namespace brinvale
