#pragma once

#include "rules/turn.h"

/// The operations of a signed-in player, a file for each feature. Each returns its reply's fields.
namespace brinvale::devserver {

// account.cpp
/// Turns a blank record into a player who can fish at once.
void Welcome(Turn& turn, const Starter& starter);
Json UserData(Turn& turn);
Json ProfileGet(Turn& turn);
Json PlayerFeedback(Turn& turn);
Json DebugLog(Turn& turn);

// security.cpp
Json AccountSecure(Turn& turn);
Json AccountSecureVerify(Turn& turn);
/// These two work on no player: a device whose account was recovered elsewhere cannot sign in.
Json AccountRecover(Turn& turn);
Json AccountRecoverVerify(Turn& turn);

// settings.cpp
/// The name itself when it is free, else the name with a number.
std::string FreeUsername(const Turn& turn, const std::string& wish);
Json SettingsGet(Turn& turn);
Json SettingsUpdate(Turn& turn);

// fishing.cpp
Json BaitList(Turn& turn);
Json BaitSelect(Turn& turn);
Json FishCast(Turn& turn);
Json FishCatch(Turn& turn);

// locations.cpp
/// Puts the player at the place with bait and rod ready, and gives the fields that say so.
Json Arrive(Turn& turn, const Place& place);
Json LocationList(Turn& turn);
Json LocationSelect(Turn& turn);
Json LocationFish(Turn& turn);

// laboratory.cpp
Json FishLabList(Turn& turn);
Json FishLabResearch(Turn& turn);

// shop.cpp
Json ShopItems(Turn& turn);
Json ShopBuyBait(Turn& turn);
Json ShopBuyBucks(Turn& turn);
Json ShopBuyCrystals(Turn& turn);
Json ShopBuyBooster(Turn& turn);
Json ShopBuyWood(Turn& turn);
Json CurrencyExchange(Turn& turn);

// deals.cpp
/// The fields "daily_deal" and "free_deal".
Json Deals(const Turn& turn);
Json ShopBuyDeal(Turn& turn);

// packs.cpp
Json PackStatus(const Turn& turn, const std::string& type);
Json SaleStatus(const Turn& turn);
Json PackContents(Turn& turn);
Json SandboxProducts(Turn& turn);
Json SandboxPurchase(Turn& turn);

// town.cpp
Json UserBuildings(Turn& turn);
Json UserFishing(Turn& turn);
Json OrderBoard(Turn& turn);
Json OrderCollect(Turn& turn);

// buildings.cpp
Json BuildingUpgrade(Turn& turn);
Json BuildingUpgradeCancel(Turn& turn);
Json BuildingUpgradeConfirm(Turn& turn);
Json BuildingUpgradeInstant(Turn& turn);
Json BuildingCollect(Turn& turn);

// tank.cpp
/// Puts an ordinary fish in the tank while there is room; a full tank releases it.
bool KeepInTank(Turn& turn, const Species& species);
Json FishTank(Turn& turn);
Json FishTankSell(Turn& turn);

// fog.cpp
Json FogInfo(Turn& turn);
Json FogRemove(Turn& turn);

// gear.cpp
/// The fields of the rod that the player has here.
Json RodInUse(const Turn& turn);
Json EquipmentInfo(Turn& turn);
Json EquipmentUpgrade(Turn& turn);

}  // namespace brinvale::devserver
