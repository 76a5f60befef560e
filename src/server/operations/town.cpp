/*
 * Sends the town's requests and writes their replies into the game data. A TownOperations method
 * names the operation and passes along the handler for its reply, which stores what the message
 * carries through TownParts and then raises an event. The event comes last in each handler, so
 * listeners find the new values in place. The fish tank and fog operations go through
 * SendOnSocket, the others through Send.
 */
#include "server/operations/town.h"

#include <fmt/format.h>

#include "model/currencies/currencies_data.h"
#include "model/town/town_data.h"
#include "server/message.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"

namespace brinvale {
namespace {

struct EquipmentInfoResponse {
    WIRE(Equipment, current);
    WIRE(EquipmentUpgrade, upgrade);
};

struct EquipmentUpgradeResponse {
    WIRE(PlayerStats, stats);
    WIRE(Equipment, equipment);
};

struct FishTankResponse {
    WIRE(std::vector<FishTankFish>, fishes);
    WIRE(int, stars_progress);
};

// Here fishes is a number, where FishTankResponse has a list under the same name.
struct FishTankSellResponse {
    WIRE(int, bucks_reward);
    WIRE(int, bucks, -1);
    WIRE(int, stars_progress);
    WIRE(int, stars_reward);
    WIRE(int, stars, -1);
    WIRE(unsigned, fishes);
};

struct FogRemoveResponse {
    WIRE(int, fog_layer);
    WIRE(int, gold, -1);
    WIRE(int, bucks, -1);
    WIRE(int, crystals, -1);
    WIRE(int, pearls, -1);
};

void SetEquipmentInfoResponse(const TownParts& data, const Message& message) {
    const auto reply = message.Read<EquipmentInfoResponse>();
    // Level 0 stands for no upgrade; a requirement that comes with it is ignored.
    const bool hasUpgrade = reply.upgrade.level != 0;
    std::optional<UpgradeRequirement> requirement;
    // The requirement arrives as text that is a message of its own, hence the second Read. The
    // optional stays empty when there is no text, and that is what equipmentUpgradeHasRequirements
    // reports below.
    if (hasUpgrade && !reply.upgrade.requirement.empty()) {
        requirement = Message(reply.upgrade.requirement).Read<UpgradeRequirement>();
    }

    TownData& town = data.town;
    town.playerEquipment.equipment = reply.current;
    town.equipmentHasUpgrade.SetValue(hasUpgrade);
    // Without an upgrade, the earlier upgrade and its requirements stay in the town data, so
    // equipmentHasUpgrade has to be consulted before either is used.
    if (hasUpgrade) {
        town.equipmentUpgrade.upgrade = reply.upgrade;
        town.equipmentUpgradeHasRequirements.SetValue(requirement.has_value());
    }
    if (requirement)
        town.equipmentUpgradeRequirements.requirements =
            RequirementsDecoder::GetRequirements(*requirement);
    town.equipmentInfoResponseReceivedEvent.Raise();
}

void SetEquipmentUpgradeResponse(const TownParts& data, const Message& message) {
    const auto reply = message.Read<EquipmentUpgradeResponse>();
    // The stats carry the balances themselves, not the price paid, so they are set and nothing is
    // subtracted here.
    data.currencies.SetTotal(Currencies::FishBuck, reply.stats.bucks);
    data.currencies.SetTotal(Currencies::FishGold, reply.stats.gold);
    data.town.playerEquipment.equipment = reply.equipment;
    data.town.equipmentUpgradeResponseReceivedEvent.Raise();
}

// Reads nothing from the reply: its arrival alone is passed on as the event.
void SetFishMarketSellResponse(const TownParts& data, const Message&) {
    data.town.onFishMarketSellResponseReceived.Raise();
}

void SetFishTankResponse(const TownParts& data, const Message& message) {
    const auto reply = message.Read<FishTankResponse>();
    data.town.fishTankInfo.fishes = reply.fishes;
    data.town.fishTankInfo.stars_progress = reply.stars_progress;
    data.town.onFishTankInfoResponseReceived.Raise();
}

void SetFishTankSellResponse(const TownParts& data, const Message& message) {
    const auto reply = message.Read<FishTankSellResponse>();
    SOFishTankInfo& tank = data.town.fishTankInfo;
    tank.stars_progress = reply.stars_progress;
    tank.stars_reward = reply.stars_reward;
    tank.bucks_reward = reply.bucks_reward;
    // Only the building's number is updated. The list in fishTankInfo.fishes is left as it was;
    // SetFishTankResponse is the handler that replaces it.
    data.town.buildings.fish_tank.fishes = reply.fishes;
    data.currencies.SetInstantTotal(Currencies::FishBuck, reply.bucks);
    data.currencies.SetInstantTotal(Currencies::Star, reply.stars);
    data.town.onFishTankSellDone.Raise();
}

void SetTownTimerResponse(const TownParts& data, const Message& message) {
    data.town.townTimer.SetValue(message.Field<int>("town_timer"));
    data.town.onTownTimerResponseReceived.Raise();
}

void SetFogInfoResponse(const TownParts& data, const Message& message) {
    data.town.fogInfo.SetFogInfo(message.Read<FogInfoResponse>());
    data.town.onFogInfoReceived.Raise();
}

void SetFogRemoveResponse(const TownParts& data, const Message& message) {
    const auto reply = message.Read<FogRemoveResponse>();
    data.town.fogInfo.fog_layer = reply.fog_layer;
    data.currencies.SetTotal(Currencies::FishBuck, reply.bucks);
    data.currencies.SetTotal(Currencies::FishGold, reply.gold);
    data.currencies.SetTotal(Currencies::ResearchCrystal, reply.crystals);
    data.currencies.SetTotal(Currencies::LegendaryPearl, reply.pearls);
    data.town.onFogHasBeenRemoved.Raise();
}

}  // namespace

void TownOperations::EquipmentInfo() {
    Send({"equipment_info"}, SetEquipmentInfoResponse);
}

void TownOperations::EquipmentUpgrade(Currencies currency) {
    Send({"equipment_upgrade", {{"currency", PaymentName(currency)}}}, SetEquipmentUpgradeResponse);
}

void TownOperations::FishMarketSell() {
    Send({"fish_market_sell"}, SetFishMarketSellResponse);
}

void TownOperations::FishTank() {
    SendOnSocket({"fish_tank"}, SetFishTankResponse);
}

// Builds the list as JSON text and sends it as preparedJson, a named member without outer braces.
// Two trout and one carp become
// "fishes":[{"fish_name":"trout","amount":2},{"fish_name":"carp","amount":1}], and an empty list
// becomes "fishes":[].
void TownOperations::FishTankSell(const std::vector<FishForSale>& fishes) {
    std::vector<std::string> items;
    for (const FishForSale& fish : fishes) {
        // The doubled braces are fmt's escape for a literal brace. The name has no quotes in the
        // format because JsonQuoted supplies them.
        items.push_back(fmt::format(R"({{"fish_name":{},"amount":{}}})", JsonQuoted(fish.fish_name),
                                    fish.amount));
    }
    SendOnSocket({.name = "fish_tank_sell",
                  .preparedJson = fmt::format(R"("fishes":[{}])", fmt::join(items, ","))},
                 SetFishTankSellResponse);
}

void TownOperations::UserFishing() {
    Send({"user_fishing"}, SetTownTimerResponse);
}

void TownOperations::FogInfo() {
    SendOnSocket({"fog_info"}, SetFogInfoResponse);
}

void TownOperations::FogRemove(int option) {
    SendOnSocket({"fog_remove", {{"option", option}}}, SetFogRemoveResponse);
}

}  // namespace brinvale
