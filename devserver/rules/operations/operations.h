#pragma once

#include "rules/turn.h"

#include <optional>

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
/// The rival of that name, whatever its case, or null.
const Rival* RivalCalled(const Catalogue& tables, const std::string& name);
/// The name itself when no player or rival has it in any case, else the name with a number.
std::string FreeUsername(Store& store, const Catalogue& tables, const std::string& wish);
/// Names were once unique only as they were written: of two that differ only in case, the rival's
/// or else the older player's stays, and the other gets a number. Nothing else changes.
void MakeNamesUnique(Store& store, const Catalogue& tables);
Json SettingsGet(Turn& turn);
Json SettingsUpdate(Turn& turn);

// fishing.cpp
/// The fish that bites here on the bait.
const Species& DrawSpecies(Turn& turn, const ShopOffer& bait);
/// How hard the fish fights against the turn's rod.
int FightStars(const Turn& turn, const Species& species);
/// A cast with the bait, one of which the caller has taken; so many are left.
Json CastWith(Turn& turn, const ShopOffer& bait, int baitLeft);
/// Books or loses the fish on the hook, here.
Json ReportCatch(Turn& turn);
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

// duels.cpp
/// The player's duel state, pushed after the sign-in and before the player data.
Json DuelStateAtSignIn(Turn& turn);
/// The field "duels" of the player data.
Json FreeDuels(Turn& turn);
/// The fields "duel_played" and "duel_win_rate" of a profile.
Json DuelRecord(const Turn& turn, PlayerId shown);
/// Runs the duels and the search on the server's clock.
void StepDuels(Tick& tick);
Json SearchDuel(Turn& turn);
Json SearchCancel(Turn& turn);
Json DuelFish(Turn& turn);
Json DuelReady(Turn& turn);
Json DuelLoaded(Turn& turn);
Json DuelGiveUp(Turn& turn);
Json DuelTimer(Turn& turn);
Json DuelRewardCollect(Turn& turn);
Json DuelRewardSpin(Turn& turn);
Json ChatSend(Turn& turn);
Json PremiumSpinPrepare(Turn& turn);
Json PremiumSpinSpin(Turn& turn);
/// Whether a fishing request names a duel; it is the duel's, and refused unless the duel is the
/// player's. The client names one from the duel's start, and after its end only late.
bool NamesDuel(const Turn& turn);
/// The fishing requests that name a duel.
Json DuelBaitList(Turn& turn);
Json DuelBaitSelect(Turn& turn);
Json DuelFishCast(Turn& turn);
Json DuelFishCatch(Turn& turn);

// town.cpp
Json UserBuildings(Turn& turn);
Json UserFishing(Turn& turn);
Json OrderCollect(Turn& turn);
int RestaurantLevel(const Turn& turn);
/// Takes the order's fish from the tank as far as it holds them, and gives the fish left in it.
int TakeFromTank(Turn& turn, const std::vector<OrderFish>& fish);

// buildings.cpp
Json BuildingUpgrade(Turn& turn);
Json BuildingUpgradeCancel(Turn& turn);
Json BuildingUpgradeConfirm(Turn& turn);
Json BuildingUpgradeInstant(Turn& turn);
Json BuildingCollect(Turn& turn);
/// A collect that repeats one already made: what it gave, and the building as it stands now.
Json BuildingCollectAgain(Turn& turn, const Json& answered);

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

// orders.cpp
/// Counts the catch towards every open order that asks for it; false when none does.
bool CountCatch(Turn& turn, const Species& species);
bool IsOrderComplete(Turn& turn);
Json OrderBoard(Turn& turn);
Json OrderDeliver(Turn& turn);
Json OrderReject(Turn& turn);
Json OrderSkipTime(Turn& turn);
Json OrderSkipDay(Turn& turn);
Json OrderUsePearl(Turn& turn);

// golden_machine.cpp
/// Seconds until the next spin.
int64_t MachineTimer(const Turn& turn);
Json GoldenMachinePrepare(Turn& turn);
Json GoldenMachineSpin(Turn& turn);

// competition.cpp
/// Ends yesterday's competition and draws today's, if that is still to be done.
Competition& TodaysCompetition(Turn& turn);
/// -1 while an ended competition waits to be settled, 0 without a score, else the place.
int CompetitionPosition(Turn& turn);
/// The position, when it differs from the one that the player was last told of.
std::optional<int> CompetitionPositionChange(Turn& turn);
/// Pushes "competition_update" with the position, if there is one.
void TellCompetitionPosition(PlayerId player, std::optional<int> position, Pushes& pushes);
/// Tells each player whose position has changed since, each minute: by an overtaking, or by the
/// competition's end at midnight.
void StepCompetitions(Tick& tick);
void CountCompetitionCatch(Turn& turn, const Species& species, int stars);
Json CompetitionRankings(Turn& turn);
Json CompetitionResult(Turn& turn);
Json CompetitionRewardCollect(Turn& turn);

// records.cpp
/// Null when there is no rival of that name.
std::optional<Json> ProfileOfRival(const Turn& turn, const std::string& username);
void NoteHeaviest(Turn& turn, const Species& species, double weight);
Json Rankings(Turn& turn);
Json FishInfo(Turn& turn);
Json FishRankings(Turn& turn);

// progress.cpp
/// Adds "in_order" to the catch's record of the fish.
void NoteCatch(Turn& turn, const Species& species, const Cast& cast, Json& fish);
/// The player data's fields of the golden machine, the competition and the orders.
Json MetaStatus(Turn& turn);

}  // namespace brinvale::devserver
