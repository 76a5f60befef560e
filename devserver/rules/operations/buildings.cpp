/*
 * Runs the town's buildings: starting, cancelling, confirming and buying upgrades, and collecting
 * what producers make. Each operation wraps the turn in a Town, reads the asked building and
 * checks its conditions before it changes anything. Small slacks absorb the difference between the
 * client's clock and the server's. The sawmill goes its own way, since its wood builds up as a
 * stock limited by storage, while other producers give a fixed amount each time.
 */
#include "rules/operations/operations.h"
#include "rules/operations/town.h"

#include <cmath>

namespace brinvale::devserver {
namespace {

/// A finished upgrade or a collect may come this much before the server's clock reaches it.
constexpr int64_t clockSlack = 2;
/// How far the time that a finish-now prices may fall short of the server's.
constexpr int64_t finishSlack = 5;

/// The next level, if the building may go there at all.
const BuildingLevel& NextLevel(const Town& town, const std::string& building) {
    // Fog is checked before the level, so a fogged building answers "fogged" even at its highest
    // level.
    Require(!town.IsFogged(building), "fogged");
    const BuildingLevel* next = town.Next(building);
    Require(next, "max_level");
    return *next;
}

/// The wood that a collect would give now: what fits in the storage.
int SawmillYield(const Turn& turn, const Town& town) {
    // The wood held may exceed the capacity, hence the floor of 0. With room for 500, 480 held and
    // a stock of 35.7, the yield is 20.
    const int room = std::max(0, town.WoodCapacity() - turn.player.Count("wood"));
    return std::min<int>(std::floor(town.SawmillStock()), room);
}

/// The sawmill as it stands, and what a collect would give.
Json SawmillState(const Turn& turn, const Town& town, int collected) {
    return {{"collected", collected},
            {"uncollected", town.SawmillStock()},
            {"wood", turn.player.Count("wood")},
            {"wood_storage_full", turn.player.Count("wood") >= town.WoodCapacity()},
            {"next_collect", town.NextCollect("sawmill")}};
}

/// What a producer other than the sawmill gives.
const char* CurrencyOf(const std::string& building) {
    return building == "fish_lab" ? "crystals" : "bucks";
}

}  // namespace

Json BuildingUpgrade(Turn& turn) {
    Town town(turn);
    const std::string building = AskedBuilding(turn.request);
    const BuildingLevel& next = NextLevel(town, building);
    Require(!town.IsUpgrading(building), "upgrading");
    // The builder serves one building at a time. An upgrade with 2 seconds or less to go no longer
    // blocks another, even if it has not been confirmed yet.
    for (const char* other : townBuildings) {
        Require(town.UpgradeTimeLeft(other) <= clockSlack, "builder_busy");
    }
    Require(town.MeetsNeeds(next), "requirements_not_met");
    turn.Take("bucks", next.bucks);
    turn.Take("wood", next.wood);
    town.StartUpgrade(building);

    Json reply = turn.Counts({"bucks", "wood"});
    reply["upgrade_time_left"] = town.UpgradeTimeLeft(building);
    reply["next_collect"] = town.NextCollect(building);
    return reply;
}

Json BuildingUpgradeCancel(Turn& turn) {
    Town town(turn);
    const std::string building = AskedBuilding(turn.request);
    Require(town.IsUpgrading(building), "no_upgrade");
    town.CancelUpgrade(building);
    Json reply = turn.Counts({"bucks", "wood"});
    reply["next_collect"] = town.NextCollect(building);
    return reply;
}

Json BuildingUpgradeConfirm(Turn& turn) {
    Town town(turn);
    const std::string building = AskedBuilding(turn.request);
    Require(town.IsUpgrading(building), "no_upgrade");
    Require(town.Record(building).upgradeEnds - turn.now <= clockSlack, "not_ready");
    town.FinishUpgrade(building);
    return town.Upgraded(building);
}

// Finishes a running upgrade, or buys and finishes one that was never started. The second case
// pays the bucks and wood as well as the gold.
Json BuildingUpgradeInstant(Turn& turn) {
    Town town(turn);
    const std::string building = AskedBuilding(turn.request);
    const int timeLeft = turn.request.Int("time_left", -secondsPerDay, 100 * secondsPerDay);
    const int gold = turn.request.Int("gold_cost", 0, 1'000'000);
    const bool running = town.IsUpgrading(building);
    const BuildingLevel& next = NextLevel(town, building);
    // A running upgrade met its needs when it started, so only a fresh one is checked.
    if (!running) Require(town.MeetsNeeds(next), "requirements_not_met");

    const int serverLeft = running ? town.UpgradeTimeLeft(building) : next.upgradeTime;
    // The gold must match the price of the time the client saw, and that time may trail the
    // server's by 5 seconds at most. With 600 left on the server, 595 is accepted and 594 refused.
    Require(gold == SkipTimeGold(timeLeft) && timeLeft >= serverLeft - finishSlack,
            "price_changed");
    turn.Take("gold", gold);
    if (!running) {
        turn.Take("bucks", next.bucks);
        turn.Take("wood", next.wood);
    }
    town.FinishUpgrade(building);
    return town.Upgraded(building);
}

Json BuildingCollect(Turn& turn) {
    Town town(turn);
    const std::string building = AskedBuilding(turn.request);
    const BuildingLevel& level = town.Level(building);
    // The tank and the storage make nothing, and are asked all the same.
    if (level.every == 0) return {{"collected", 0}};
    // This returns before the due time and the stock are touched, so the client may ask as often
    // as it likes. "collected" is then what a collect would give.
    if (building == "sawmill" && turn.request.TextOr("calc_only", "0") == "1") {
        return SawmillState(turn, town, SawmillYield(turn, town));
    }

    const int due = town.NextCollect(building);
    Require(due >= 0 && town.Record(building).dueAt - turn.now <= clockSlack, "not_ready");
    BuildingRecord& record = town.Record(building);
    // The next period runs from now and not from the old due time, so a late collect does not
    // bring the following one nearer.
    record.dueAt = turn.now + level.every;
    if (building == "sawmill") {
        const int wood = SawmillYield(turn, town);
        // The yield is worked out before the settling and taken off the record after it; keep that
        // order. Wood that did not fit in the storage stays in the stock.
        town.SettleSawmill();
        record.stock -= wood;
        turn.Give("wood", wood);
        return SawmillState(turn, town, wood);
    }

    const char* currency = CurrencyOf(building);
    turn.Give(currency, level.makes);
    return {{"collected", level.makes},
            {"next_collect", level.every},
            {currency, turn.player.Count(currency)}};
}

// Answers a repeated collect without giving anything: the amount comes from the first answer, the
// balances and times from the present state.
Json BuildingCollectAgain(Turn& turn, const Json& answered) {
    const Town town(turn);
    const std::string building = AskedBuilding(turn.request);
    const int collected = answered.value("collected", 0);
    if (building == "sawmill") return SawmillState(turn, town, collected);
    const char* currency = CurrencyOf(building);
    return {{"collected", collected},
            {"next_collect", town.NextCollect(building)},
            {currency, turn.player.Count(currency)}};
}

}  // namespace brinvale::devserver
