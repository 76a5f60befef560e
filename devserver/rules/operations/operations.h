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

// settings.cpp
/// The name itself when it is free, else the name with a number.
std::string FreeUsername(const Turn& turn, const std::string& wish);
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
/// The free deal offers the takings of the fish tank, once the day's gift is taken.
bool FreeDealSellsTank(const Turn& turn);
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
/// The fishing requests that name a duel.
Json DuelBaitList(Turn& turn);
Json DuelBaitSelect(Turn& turn);
Json DuelFishCast(Turn& turn);
Json DuelFishCatch(Turn& turn);

// town.cpp
Json UserBuildings(Turn& turn);
Json OrderBoard(Turn& turn);

}  // namespace brinvale::devserver
