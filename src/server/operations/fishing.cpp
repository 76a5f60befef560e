/*
 * Carries fishing from the choice of bait through the cast to the catch, and spreads each reply
 * over the fishing, currency, town, world map and order data. Cast and catch are tied by
 * waitToCatchResult: the reply to a cast sets it, and FishCatch consumes it, so a catch is sent at
 * most once for each answered cast. Each request can name a duel, and during one the catch reply
 * updates the duel's stars too.
 */
#include "server/operations/fishing.h"

#include "engine/core/log.h"
#include "foundations/foundation_data.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duel_found.h"
#include "model/duels/duel_status.h"
#include "model/fishing/fishing_data.h"
#include "model/meta/meta_data.h"
#include "model/town/town_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/message.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"
#include "services/analytics_manager.h"
#include "services/first_time.h"

namespace brinvale {
namespace {

// Counted in characters, not bytes, so the text sent may take more bytes than this.
constexpr std::size_t longestFightLog = 5000;

struct Fish {
    WIRE(int, stars);
    WIRE(int, hp);
};

struct FishCastResponse {
    WIRE(int, delay);
    WIRE(bool, bite);
    WIRE(Fish, fish);
    WIRE(BoostersInventory, boosters);
    WIRE(int, bait_left);
    WIRE(float, speed);
};

struct FishCatched {
    WIRE(std::string, name);
    WIRE(bool, is_legendary);
    WIRE(unsigned, stars);
    WIRE(unsigned, stars_last_record);
    WIRE(float, weight);
    WIRE(bool, in_tank);
    WIRE(bool, in_order);
};

struct FishCatchResponse {
    WIRE(FishCatched, fish);
    WIRE(bool, order_complete);
    WIRE(Stats, stats);
    WIRE(FishCatchDuel, duel);
    WIRE(Location, location);
    WIRE(int, town_timer, -2);  /// -2 or less: not sent.
};

/// The last characters of a UTF-8 text.
std::string_view Tail(std::string_view text, std::size_t characters) {
    std::size_t start = text.size();
    while (start > 0 && characters > 0) {
        const bool continuation = (text[--start] & 0xC0) == 0x80;
        if (!continuation) --characters;
    }
    return text.substr(start);
}

void SetBaitListResponse(const FishingParts& data, const Message& message) {
    data.fishing.locationBaitList.baits = message.Field<std::vector<Bait>>("baits");
    data.fishing.fetchedBaitListEvent.Raise();
}

void SetBaitSelectResponse(const FishingParts& data, const Message& message) {
    // The bait put in hand is the one the server answers with, not the id that was asked for.
    data.fishing.playerSelectedBait.SetBait(message.Field<Bait>("selected_bait"));
}

void SetFishCastResponse(bool& waitToCatchResult, const FishingParts& data,
                         const Message& message) {
    const auto reply = message.Read<FishCastResponse>();
    FishingData& fishing = data.fishing;
    fishing.fishCastDelay.SetValue(reply.delay);
    fishing.fishCastBite.SetValue(reply.bite);
    fishing.fishCastStars.SetValue(reply.fish.stars);
    fishing.fishCastHP.SetValue(static_cast<float>(reply.fish.hp));
    fishing.playerBoosters.SetBoosters(reply.boosters);
    fishing.playerSelectedBait.SetAmount(reply.bait_left);
    fishing.castResultBoosterSpeed.SetValue(reply.speed);
    // Set before the event, so that a listener which calls FishCatch at once is not turned away.
    waitToCatchResult = true;
    fishing.fishCastResultsReceivedEvent.Raise();
}

// Writes just the values about the fish and the player's statistics; the balances are set by
// SetFishCatchResponse from the same reply.
void StoreCatch(FishingData& fishing, const FishCatchResponse& reply) {
    fishing.fishCaughtName.SetValue(reply.fish.name);
    fishing.fishCaughtIsLegendary.SetValue(reply.fish.is_legendary);
    fishing.fishCaughtStars.SetValue(reply.fish.stars);
    fishing.fishCaughtStarsLastRecord.SetValue(reply.fish.stars_last_record);
    fishing.fishCaughtWeight.SetValue(reply.fish.weight);
    fishing.fishCaughtInTank.SetValue(reply.fish.in_tank);
    fishing.fishCatchStatsPearls.SetValue(reply.stats.pearls);
    fishing.fishCatchStatsStars.SetValue(reply.stats.stars);
    fishing.fishCatchLocationStars.SetValue(reply.location.stars);
}

void ReportFirstCatch(const WorldMapData& world, Preferences& preferences) {
    const bool beginner = world.locationFishList.totalCaught == 0 &&
                          world.locationsListScriptable.UnlockedLocations() == 1;
    // The device is asked last, and for beginners alone: the && skips FirstTimeOnDevice for a
    // player who has caught fish before or unlocked a second location.
    if (beginner && FirstTimeOnDevice(preferences, "FirstFishCaught"))
        AnalyticsManager::LogCaughtFirstFish();
}

void SetFishCatchResponse(const Device& device, bool fishHasBeenCaught, const FishingParts& data,
                          const Message& message) {
    // A fish that got away is still reported to the server, but its reply changes nothing and
    // raises no event.
    if (!fishHasBeenCaught) return;
    const auto reply = message.Read<FishCatchResponse>();
    StoreCatch(data.fishing, reply);
    // The player's stars are kept both in the catch and in the duel, so both are written. Outside
    // a duel the reply's duel part is ignored.
    if (data.foundation.fishingGameStatus.Value == FishingGameStatus::Duel) {
        data.playerDuelCatch = reply.duel;
        data.duelFound.your_stars_1 = reply.duel.your_stars_1;
        data.duelFound.your_stars_2 = reply.duel.your_stars_2;
    }
    data.currencies.SetInstantTotal(Currencies::Star, reply.stats.stars);
    // The catch screen counts the pearl up; the total must hold it too.
    data.currencies.SetInstantTotal(Currencies::LegendaryPearl, reply.stats.pearls);
    CheckStarsAmountEvents(data.currencies, device.preferences);
    // -1 counts as a timer that was sent and is passed on; the default of -2 skips both the value
    // and the event.
    if (reply.town_timer >= -1) {
        data.town.townTimer.SetValue(reply.town_timer);
        data.town.onTownTimerResponseReceived.Raise();
    }
    data.worldmap.fishLabList.SetFishHasBeenCaught(reply.fish.name);
    ReportFirstCatch(data.worldmap, device.preferences);
    data.meta.orderBoard.order_complete = reply.order_complete;
    data.meta.orderBoard.fish_in_order = reply.fish.in_order;
    // Raised last, once the balances, the fish lab and the order board agree with the catch.
    data.fishing.fishCatchResultsReceivedEvent.Raise();
}

// Builds the duel key for all four requests, so that an empty duel id is treated alike in each of
// them.
Parameter InDuel(std::string_view duelId) {
    return Parameter::UnlessEmpty("duel_id", duelId);
}

}  // namespace

void FishingOperations::FetchBaitList(std::string_view duelId) {
    // The list key repeats the field name that SetBaitListResponse reads; the two must match.
    Send({.name = "bait_list", .keys = {InDuel(duelId)}, .listKey = "baits"}, SetBaitListResponse);
}

void FishingOperations::BaitSelect(std::string_view baitId, std::string_view duelId) {
    Send({"bait_select", {{"bait_name", baitId}, InDuel(duelId)}}, SetBaitSelectResponse);
}

void FishingOperations::FishCast(int bigFishBonus, std::string_view activeBoosters,
                                 std::string_view duelId) {
    // std::ref lets the handler set this object's own flag; bind_front would otherwise give it a
    // copy, and FishCatch would find the flag still false.
    Send({"fish_cast",
          {{"big_fish_bonus", bigFishBonus}, {"boosters", activeBoosters}, InDuel(duelId)}},
         std::bind_front(SetFishCastResponse, std::ref(waitToCatchResult)));
}

void FishingOperations::FishCatch(bool fishCaught, std::string_view duelId) {
    // Reads and clears the flag in one step. A second call before the next cast is answered
    // returns here, without counting a fish, emptying the log or sending anything.
    if (!std::exchange(waitToCatchResult, false)) return;
    // Written directly: nothing on screen may count the fish before the catch is shown.
    if (fishCaught) ++data.fishing.playerCaughtFish.Value;
    // Takes the log and leaves it empty for the next fight. It is kept in a named local because
    // Tail returns a view into it, which has to stay valid during Send.
    const std::string log = std::exchange(data.fishing.joystickLog.Value, {});
    Log("Length of joystick log: {}", log.size());
    Send({"fish_catch",
          {{"fish_caught", fishCaught},
           {"minigame_log", Tail(log, longestFightLog)},
           InDuel(duelId)}},
         WithDevice(SetFishCatchResponse, fishCaught));
}

}  // namespace brinvale
