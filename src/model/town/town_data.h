#pragma once

#include "foundations/data/game_event.h"
#include "foundations/data/game_event_of.h"
#include "foundations/data/variable.h"
#include "model/town/buildings.h"
#include "model/town/equipment.h"
#include "model/town/fish_tank_info.h"
#include "model/town/fog_info.h"

namespace brinvale {

/// Raised with the building that it is about.
using BuildingEvent = GameEventOf<BuildingsEnum>;

/// The building the player tapped last.
struct SelectedBuildingEnum {
    /// Listeners hear of a change before it is stored, so they can still read the old building.
    void SetEnum(BuildingsEnum building) {
        if (building == selectedBuilding) return;
        onBuildingSelected.Raise();
        selectedBuilding = building;
    }

    BuildingsEnum selectedBuilding = BuildingsEnum::None;
    GameEvent onBuildingSelected;
};

/// The town's buildings, fish tank and fog, and the player's equipment.
struct TownData {
    SOBuildings buildings;
    SelectedBuildingEnum selectedBuildingEnum;
    GameEvent onUserBuildingsResponseReceived;

    // Each names the building that it is about.
    BuildingEvent onBuildingJustStartedUpgradeProgress;
    BuildingEvent onBuildingLootCollected;
    BuildingEvent onBuildingUpgradeConfirmed;
    BuildingEvent onBuildingUpgradedInstantaneously;
    BuildingEvent onBuildingUpgradeCanceled;

    /// The loot of the last collect, or the stars of the last finished upgrade.
    IntVariable amountCollected;
    GameEvent onSawmillCollectForCalculationEvent;
    GameEvent onFishMarketSellResponseReceived;

    /// Seconds until something in the town wants attention.
    IntVariable townTimer;
    GameEvent onTownTimerResponseReceived;

    ScriptableEquipment playerEquipment;
    ScriptableEquipmentUpgrade equipmentUpgrade;
    EquipmentUpgradeRequirements equipmentUpgradeRequirements;
    BoolVariable equipmentHasUpgrade;
    BoolVariable equipmentUpgradeHasRequirements;
    GameEvent equipmentInfoResponseReceivedEvent;
    GameEvent equipmentUpgradeResponseReceivedEvent;

    SOFishTankInfo fishTankInfo;
    GameEvent onFishTankInfoResponseReceived;
    GameEvent onFishTankSellDone;

    SOFogInfo fogInfo;
    GameEvent onFogInfoReceived;
    GameEvent onFogHasBeenRemoved;
};

}  // namespace brinvale
