#pragma once

#include <string_view>
#include <vector>

#include "model/currencies/currencies.h"
#include "server/operations/feature_operations.h"

namespace brinvale {

enum class BuildingsEnum;
struct FishForSale;

struct CurrenciesData;
struct TownData;
struct MetaData;

/// The parts of the game's data that these replies write.
struct TownParts {
    explicit TownParts(GameData& all);

    CurrenciesData& currencies;
    TownData& town;
    MetaData& meta;
};

/// The town: its buildings, equipment, fish market, fish tank and fog.
class TownOperations : public OperationsOn<TownParts> {
public:
    using OperationsOn::OperationsOn;

    void UserBuildings();
    void BuildingUpgrade(BuildingsEnum building);
    void BuildingCollect(BuildingsEnum building);
    /// Asks what a collect would give, without collecting.
    void BuildingPreCollectForSawmill();
    void BuildingUpgradeCancel(BuildingsEnum building);
    void BuildingUpgradeConfirm(BuildingsEnum building);
    void BuildingUpdateInstant(BuildingsEnum building, int timeLeft, int gold);
    void EquipmentInfo();
    void EquipmentUpgrade(Currencies currency);
    void FishMarketSell();
    void FishTank();
    void FishTankSell(const std::vector<FishForSale>& fishes);
    /// Asks for the town timer.
    void UserFishing();
    void FogInfo();
    /// 1: the goal is reached; 2: pays bucks or gold; 3: pays pearls.
    void FogRemove(int option);
};

}  // namespace brinvale
