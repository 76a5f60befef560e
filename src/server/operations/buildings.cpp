/*
 * Sends the town's building requests and writes the replies into the building state and the
 * currency totals. Requests about one building bind it to a handler in the unnamed namespace,
 * because the handlers take the building from the request and not from the reply. Each handler
 * stores what it was sent and raises its event last, so listeners find the new state in place. An
 * upgrade begins with BuildingUpgrade and is closed by a cancel, a confirm or an instant finish;
 * the last two share StoreNewLevel, as both sawmill collects share StoreSawmill.
 */
#include "server/operations/town.h"

#include <cmath>

#include "model/currencies/currencies_data.h"
#include "model/meta/meta_data.h"
#include "model/town/town_data.h"
#include "server/message.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"

namespace brinvale {
namespace {

// Answers both the start and the cancelling of an upgrade; the cancel handler leaves
// upgrade_time_left unread. The totals start at -1, which cannot be mistaken for a real balance of
// zero.
struct BuildingUpgradeResponse {
    WIRE(int, upgrade_time_left);
    WIRE(int, bucks, -1);
    WIRE(int, wood, -1);
    WIRE(int, next_collect);
};

/// A building after an upgrade, and the player's new totals.
struct BuildingUpgradedResponse : BuildingState {
    WIRE_BASE(BuildingState);
    WIRE(int, stars);
    WIRE(int, gold, -1);
    WIRE(int, bucks, -1);
    WIRE(int, wood, -1);
};

/// Of the three totals, each building sends the one it produces.
struct BuildingCollectResponse {
    WIRE(int, collected);
    WIRE(int, next_collect);
    WIRE(int, crystals);
    WIRE(int, bucks);
    WIRE(int, wood);
    // Arrives with a fraction; StoreSawmill rounds it to the whole number the sawmill keeps.
    WIRE(float, uncollected);
    WIRE(bool, wood_storage_full);
};

// The building goes in as the first key and the entries of `more` follow in their own order, so
// the sawmill's pre-collect carries building, then calc_only.
Operation About(std::string_view name, BuildingsEnum building, const Parameters& more = {}) {
    Operation operation{.name = name, .keys = {{"building", WireName(building)}}, .paired = true};
    operation.keys.insert(operation.keys.end(), more.begin(), more.end());
    return operation;
}

Operation Collect(BuildingsEnum building, const Parameters& more = {}) {
    return About("building_collect_2", building, more);
}

void SetUserBuildingsResponse(const TownParts& data, const Message& message) {
    SOBuildings& buildings = data.town.buildings;
    buildings.SetBuildings(message.Read<UserBuildingsResponse>());
    // SetBuildings has to run before this: the order board copies its two values from the
    // restaurant, and would otherwise take them from the state before this reply.
    data.meta.orderBoard.can_collect = buildings.restaurant.can_collect;
    data.meta.orderBoard.reward_type = buildings.restaurant.reward_type;
    data.town.onUserBuildingsResponseReceived.Raise();
}

void SetBuildingUpgradeResponse(BuildingsEnum building, const TownParts& data,
                                const Message& message) {
    const auto reply = message.Read<BuildingUpgradeResponse>();
    TownData& town = data.town;
    town.buildings.SetBuildingInUpgradeProgress(building, reply.upgrade_time_left,
                                                reply.next_collect);
    data.currencies.SetTotal(Currencies::FishBuck, reply.bucks);
    data.currencies.SetTotal(Currencies::Wood, reply.wood);
    town.onBuildingJustStartedUpgradeProgress.Raise(building);
}

void SetUpgradeCancelResponse(BuildingsEnum building, const TownParts& data,
                              const Message& message) {
    const auto reply = message.Read<BuildingUpgradeResponse>();
    TownData& town = data.town;
    // The refund, for the amount that flies up from the building.
    const Total before = data.currencies.instantPlayerBucks.Value;
    // Needs the balance from before SetTotal below. With 500 bucks held and 650 in the reply the
    // amount is 150; a reply without bucks gives -1 - 500, which the lower bound turns into 0
    // instead of a negative refund.
    town.amountCollected.SetValue(static_cast<int>(std::max<Total>(reply.bucks - before, 0)));
    data.currencies.SetTotal(Currencies::FishBuck, reply.bucks);
    data.currencies.SetTotal(Currencies::Wood, reply.wood);
    town.buildings.SetBuildingUpgradeCanceledOf(building, reply.next_collect);
    town.onBuildingUpgradeCanceled.Raise(building);
}

// Shared by the real collect and the calc-only one, so it touches just what both replies carry:
// the wood total, the uncollected wood and the full flag. The next collect time is left to the
// caller.
void StoreSawmill(const TownParts& data, const BuildingCollectResponse& reply) {
    constexpr float mostWood = 1e9f;
    data.currencies.SetInstantTotal(Currencies::Wood, reply.wood);
    Buildings::Sawmill& sawmill = data.town.buildings.sawmill;
    // Converting a float that does not fit an int is undefined behaviour, so the value is clamped
    // first; 1e9 lies within a 32-bit int. nearbyint then rounds to the nearest whole number, 41.7
    // to 42, where a bare cast would cut it to 41.
    sawmill.uncollected =
        static_cast<int>(std::nearbyint(std::clamp(reply.uncollected, -mostWood, mostWood)));
    sawmill.wood_storage_full = reply.wood_storage_full;
}

void SetBuildingCollectResponse(BuildingsEnum building, const TownParts& data,
                                const Message& message) {
    TownData& town = data.town;
    // For wood_storage the reply is not read and no total, time or amount changes; listeners still
    // get the event below.
    if (building != BuildingsEnum::wood_storage) {
        const auto reply = message.Read<BuildingCollectResponse>();
        if (building == BuildingsEnum::sawmill) {
            StoreSawmill(data, reply);
        } else if (building == BuildingsEnum::fish_lab) {
            data.currencies.SetInstantTotal(Currencies::ResearchCrystal, reply.crystals);
        } else {
            // Any building other than the sawmill and the fish lab is taken to pay in bucks, so a
            // new one with another currency needs its own branch above.
            data.currencies.SetInstantTotal(Currencies::FishBuck, reply.bucks);
        }
        town.buildings.Find(building)->next_collect = reply.next_collect;
        town.amountCollected.SetValue(reply.collected);
    }
    town.onBuildingLootCollected.Raise(building);
}

// Refreshes the sawmill's figures without treating them as loot: amountCollected and next_collect
// stay as they were, and a separate event keeps listeners of a real collect from reacting.
void SetSawmillCollectCalcOnlyResponse(const TownParts& data, const Message& message) {
    StoreSawmill(data, message.Read<BuildingCollectResponse>());
    data.town.onSawmillCollectForCalculationEvent.Raise();
}

void StoreNewLevel(const Device& device, const TownParts& data, BuildingsEnum building,
                   const BuildingUpgradedResponse& reply) {
    data.town.buildings.Find(building)->SetBuildingUpgrade(reply);
    // Has to be read before the new total is stored, since the gain is the difference: 120 stars
    // before and 135 in the reply make amountCollected 15.
    const Total starsBefore = data.currencies.instantPlayerStars.Value;
    data.town.amountCollected.SetValue(static_cast<int>(reply.stars - starsBefore));
    data.currencies.SetInstantTotal(Currencies::Star, reply.stars);
    // Comes after SetInstantTotal so that the check sees the stars this upgrade brought.
    CheckStarsAmountEvents(data.currencies, device.preferences);
}

void SetUpgradeConfirmResponse(const Device& device, BuildingsEnum building, const TownParts& data,
                               const Message& message) {
    StoreNewLevel(device, data, building, message.Read<BuildingUpgradedResponse>());
    data.town.onBuildingUpgradeConfirmed.Raise(building);
}

void SetBuildingUpgradeInstantResponse(const Device& device, BuildingsEnum building,
                                       const TownParts& data, const Message& message) {
    // Read once and kept, because StoreNewLevel uses the building and star fields while the three
    // totals below are applied here. The plain confirm reads the same type but leaves those totals
    // alone.
    const auto reply = message.Read<BuildingUpgradedResponse>();
    StoreNewLevel(device, data, building, reply);
    data.currencies.SetTotal(Currencies::FishGold, reply.gold);
    data.currencies.SetTotal(Currencies::FishBuck, reply.bucks);
    data.currencies.SetTotal(Currencies::Wood, reply.wood);
    data.town.onBuildingUpgradedInstantaneously.Raise(building);
}

}  // namespace

void TownOperations::UserBuildings() {
    Send({"user_buildings_2"}, SetUserBuildingsResponse);
}

void TownOperations::BuildingUpgrade(BuildingsEnum building) {
    if (building == BuildingsEnum::None) return;
    Send(About("building_upgrade_2", building),
         std::bind_front(SetBuildingUpgradeResponse, building));
}

void TownOperations::BuildingCollect(BuildingsEnum building) {
    // Neither value gets a request, so SetBuildingCollectResponse does not look them up with Find,
    // whose result it dereferences directly.
    if (building == BuildingsEnum::None || building == BuildingsEnum::fish_tank) return;
    Send(Collect(building), std::bind_front(SetBuildingCollectResponse, building));
}

void TownOperations::BuildingPreCollectForSawmill() {
    // Has the same operation name as a real collect; the calc_only key tells the two apart, and
    // the reply goes to a handler of its own.
    Send(Collect(BuildingsEnum::sawmill, {{"calc_only", true}}), SetSawmillCollectCalcOnlyResponse);
}

void TownOperations::BuildingUpgradeCancel(BuildingsEnum building) {
    if (building == BuildingsEnum::None) return;
    Send(About("building_upgrade_cancel_2", building),
         std::bind_front(SetUpgradeCancelResponse, building));
}

void TownOperations::BuildingUpgradeConfirm(BuildingsEnum building) {
    if (building == BuildingsEnum::None) return;
    // WithDevice binds the device ahead of the building, which fixes the handler's parameter
    // order: device, building, data, message.
    Send(About("building_upgrade_confirm_2", building),
         WithDevice(SetUpgradeConfirmResponse, building));
}

// The time left and the gold cost go out just as the caller gives them. The gold balance is not
// reduced here; it changes when the reply brings the new total.
void TownOperations::BuildingUpdateInstant(BuildingsEnum building, int timeLeft, int gold) {
    if (building == BuildingsEnum::None) return;
    Send(About("building_upgrade_instant_2", building,
               {{"time_left", timeLeft}, {"gold_cost", gold}}),
         WithDevice(SetBuildingUpgradeInstantResponse, building));
}

}  // namespace brinvale
