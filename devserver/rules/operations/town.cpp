/*
 * Runs the player's town: the level, upgrade and production clock of each building, the fog that
 * hides some of them, and the replies that describe them. No timer runs in the background; the
 * saved records hold moments and amounts, and what is due or made is worked out from the turn's
 * time when asked. The sawmill therefore has to be settled before a change that alters how its
 * wood is counted. Making a Town fills in missing records, which its other methods rely on.
 * Restaurant orders draw on the tank and leave a reward to collect here.
 */
#include "rules/operations/town.h"

#include "rules/operations/operations.h"

#include <algorithm>
#include <cmath>

namespace brinvale::devserver {
namespace {

/// The figure that each building's records name after what it makes or holds.
void DescribeOutput(const std::string& building, const BuildingLevel& level, Json& record) {
    if (building == "fish_lab") record["crystals_bonus"] = level.makes;
    if (building == "fish_tank") record["capacity"] = level.holds;
    if (building == "home") record["bucks_bonus"] = level.makes;
    if (building == "restaurant") {
        record["hourly_bonus"] = level.makes;
        record["vip_order_chance"] = level.vipOdds;
    }
    if (building == "sawmill") {
        record["hourly_production"] = level.makes;
        record["local_storage"] = level.holds;
    }
    if (building == "wood_storage") record["wood_storage"] = level.holds;
}

Json DescribeLevel(const std::string& building, const BuildingLevel& level) {
    Json record = {{"level", level.level},
                   {"stars", level.stars},
                   {"upgrade_bucks", level.bucks},
                   {"upgrade_wood", level.wood}};
    DescribeOutput(building, level, record);
    return record;
}

Json DescribeNext(const std::string& building, const BuildingLevel* next) {
    // Level 0 stands for no further level, and the other fields are then absent.
    if (!next) return {{"level", 0}};
    Json record = DescribeLevel(building, *next);
    record["upgrade_time"] = next->upgradeTime;
    record["upgrade_costs"] = next->bucks;
    Json& needs = record["upgrade_requirements"] = Json::object();
    for (const Goods& need : next->needs) needs[need.name] = need.amount;
    // The needs map names to amounts, except "fish", whose value is the species to have caught.
    if (!next->fish.empty()) needs["fish"] = next->fish;
    return record;
}

/// A level that the tables no longer have is read as their top one.
const BuildingLevel& LevelIn(const Catalogue& tables, const std::string& building, int level) {
    const BuildingLevel* found = nullptr;
    // Steps down until a level is found: with 7 saved and a table that ends at 5, it tries 7, 6
    // and 5. Level 1 is used without a check, so the tables must have it for each building.
    for (; !found && level > 1; --level) found = tables.Building(building, level);
    return found ? *found : *tables.Building(building, 1);
}

/// Without the Town, which a const turn cannot make: a player saved before the town is at 1.
const BuildingLevel& SavedLevel(const Turn& turn, const std::string& building) {
    const auto record = turn.player.buildings.find(building);
    const int level = record == turn.player.buildings.end() ? 1 : record->second.level;
    return LevelIn(turn.tables, building, level);
}

}  // namespace

int SkipTimeGold(int seconds) {
    constexpr int hour = 3600;
    constexpr int day = 24 * hour;
    // In single precision, as the client reckons it.
    const auto beyond = [seconds](float start, float secondsPerGold) {
        return static_cast<int>(std::ceil((static_cast<float>(seconds) - start) / secondsPerGold));
    };
    // The tiers meet at their edges: an hour costs 3600 / 180 = 20 and a day 20 + 82800 / 360 =
    // 250. So 5400 seconds cost 20 + 1800 / 360 = 25. Zero or fewer seconds still cost 1 gold.
    if (seconds > day) return 250 + beyond(day, 720);
    if (seconds > hour) return 20 + beyond(hour, 360);
    return seconds > 0 ? beyond(0, 180) : 1;
}

int WoodCapacity(const Turn& turn) {
    return SavedLevel(turn, "wood_storage").holds;
}

std::string AskedBuilding(const Request& request) {
    const std::string& name = request.Text("building");
    // Record throws for a name that has no record, so names from a request are checked here first.
    Require(std::ranges::find(townBuildings, name) != std::end(townBuildings), "unknown_building");
    return name;
}

Town::Town(Turn& turn) : turn(turn) {
    for (const char* building : townBuildings) {
        // Leaves existing records as they are. New ones count from now; with the default times of
        // 0 the sawmill would have been producing since 1970.
        auto [record, added] = turn.player.buildings.try_emplace(building);
        if (added) record->second.dueAt = record->second.stockAt = turn.now;
    }
}

BuildingRecord& Town::Record(const std::string& building) {
    return turn.player.buildings.at(building);
}

const BuildingRecord& Town::Record(const std::string& building) const {
    return turn.player.buildings.at(building);
}

// May be lower than the level in the record, when the tables have lost that level. Next counts on
// from the level found here.
const BuildingLevel& Town::Level(const std::string& building) const {
    return LevelIn(turn.tables, building, Record(building).level);
}

const BuildingLevel* Town::Next(const std::string& building) const {
    return turn.tables.Building(building, Level(building).level + 1);
}

bool Town::IsFogged(const std::string& building) const {
    const std::vector<FogLayer>& fog = turn.tables.fog;
    // The player's layer is the number of layers lifted: at 2, indexes 0 and 1 are clear and the
    // search starts at index 2. The floor of 0 keeps a negative layer from turning into a huge
    // index.
    for (size_t layer = std::max(0, turn.player.fogLayer); layer < fog.size(); ++layer) {
        if (std::ranges::find(fog[layer].reveals, building) != fog[layer].reveals.end()) {
            return true;
        }
    }
    return false;
}

int Town::UpgradeTimeLeft(const std::string& building) const {
    if (!IsUpgrading(building)) return -1;
    return static_cast<int>(std::max<int64_t>(0, Record(building).upgradeEnds - turn.now));
}

int Town::NextCollect(const std::string& building) const {
    if (Level(building).every == 0 || IsFogged(building)) return -1;
    // Producers outside Pauses go on counting during their own upgrade.
    if (Pauses(building) && IsUpgrading(building)) return -1;
    return static_cast<int>(std::max<int64_t>(0, Record(building).dueAt - turn.now));
}

double Town::SawmillStock() const {
    const BuildingRecord& sawmill = Record("sawmill");
    // Hidden or under upgrade, the sawmill makes nothing and its stock stands still.
    if (IsFogged("sawmill") || IsUpgrading("sawmill")) return sawmill.stock;
    const BuildingLevel& level = Level("sawmill");
    const double made = level.makes * static_cast<double>(turn.now - sawmill.stockAt) / 3600;
    // With 10 in stock and 120 an hour, half an hour gives 70, cut to 50 if the level holds 50. A
    // stock already above that limit is kept, not cut. The upper bound is at least the stock, as
    // std::clamp requires.
    return std::clamp(sawmill.stock + made, sawmill.stock,
                      std::max<double>(sawmill.stock, level.holds));
}

int Town::TankFish() const {
    int fish = 0;
    for (const auto& [species, amount] : turn.player.tank) fish += amount;
    return fish;
}

bool Town::MeetsNeeds(const BuildingLevel& level) const {
    const auto met = [&](const Goods& need) {
        if (need.name == "stars") return turn.player.Count("stars") >= need.amount;
        // The record is looked for first, since Level throws for a name without one.
        return turn.player.buildings.contains(need.name) && Level(need.name).level >= need.amount;
    };
    return std::ranges::all_of(level.needs, met) &&
           (level.fish.empty() || turn.player.Record(level.fish).catches > 0);
}

int Town::Timer() const {
    int soonest = -1;
    const auto consider = [&](int seconds) {
        // Skips the -1 of buildings with nothing to wait for; if all give -1, so does the timer.
        if (seconds >= 0 && (soonest < 0 || seconds < soonest)) soonest = seconds;
    };
    for (const char* building : townBuildings) {
        consider(UpgradeTimeLeft(building));
        consider(NextCollect(building));
    }
    // A full tank or an uncollected order reward needs the player now, whatever the buildings say.
    if (!TankHasRoom() || turn.player.orderRewardAmount > 0) consider(0);
    return soonest;
}

Json Town::Describe(const std::string& building) const {
    Json record = {
        {"current_level", DescribeLevel(building, Level(building))},
        {"next_level", DescribeNext(building, Next(building))},
        {"upgrade_time_left", UpgradeTimeLeft(building)},
    };
    if (Level(building).every > 0) record["next_collect"] = NextCollect(building);
    if (building == "fish_tank") record["fishes"] = TankFish();
    if (building == "restaurant") {
        record["can_collect"] = turn.player.orderRewardAmount > 0;
        record["reward_type"] = turn.player.orderReward;
    }
    if (building == "sawmill") {
        record["uncollected"] = std::lround(SawmillStock());
        record["wood_storage_full"] = turn.player.Count("wood") >= WoodCapacity();
    }
    return record;
}

Json Town::Upgraded(const std::string& building) const {
    Json record = Describe(building);
    record.update(turn.Counts({"stars", "gold", "bucks", "wood"}));
    return record;
}

// StartUpgrade, FinishUpgrade and CancelUpgrade treat the clock by this list or leave it for them,
// and NextCollect reports by it; a new producer that should stop for upgrades has to be added
// here.
bool Town::Pauses(const std::string& building) {
    return building == "fish_lab" || building == "restaurant" || building == "sawmill";
}

void Town::SettleSawmill() {
    BuildingRecord& sawmill = Record("sawmill");
    // The stock is worked out from the old stockAt, so the time may move only afterwards.
    sawmill.stock = SawmillStock();
    sawmill.stockAt = turn.now;
}

void Town::StartUpgrade(const std::string& building) {
    // Has to come before upgradeEnds is set: from then on the stock stands still, and wood made
    // since the last settling would be lost.
    if (building == "sawmill") SettleSawmill();
    BuildingRecord& record = Record(building);
    // A collect due in 600 seconds keeps 600; an overdue one keeps 0 and is due again as soon as
    // the upgrade is cancelled.
    record.pausedLeft = std::max<int64_t>(0, record.dueAt - turn.now);
    // There must be a next level. The cost, the needs and an upgrade already running are not
    // looked at here.
    record.upgradeEnds = turn.now + Next(building)->upgradeTime;
}

void Town::FinishUpgrade(const std::string& building) {
    // The upgrade still counts as running here, so the stock does not grow by the time it took.
    if (building == "sawmill") SettleSawmill();
    const BuildingLevel& before = Level(building);
    const BuildingLevel& after = *Next(building);
    // Gives only the difference: from a level worth 6 stars to one worth 10, the player gets 4.
    turn.Give("stars", after.stars - before.stars);
    BuildingRecord& record = Record(building);
    record.level = after.level;
    if (Pauses(building)) record.dueAt = record.stockAt = turn.now;
    record.upgradeEnds = 0;
}

void Town::CancelUpgrade(const std::string& building) {
    const BuildingLevel& next = *Next(building);
    // The bucks and wood of the next level come back in full, by the current tables.
    turn.Give("bucks", next.bucks);
    turn.Give("wood", next.wood);
    BuildingRecord& record = Record(building);
    record.upgradeEnds = 0;
    if (Pauses(building)) {
        record.dueAt = turn.now + record.pausedLeft;
        // Without this the sawmill would be credited with wood for the time it stood still.
        record.stockAt = turn.now;
    }
}

void Town::Reveal(int layer) {
    // Layers count from 1 here, so layer 1 is the table's first entry; one out of range does
    // nothing.
    if (layer < 1 || layer > static_cast<int>(turn.tables.fog.size())) return;
    for (const std::string& building : turn.tables.fog[layer - 1].reveals) {
        // A layer may reveal names that have no building record; those are passed over.
        if (!turn.player.buildings.contains(building)) continue;
        BuildingRecord& record = Record(building);
        record.dueAt = record.stockAt = turn.now;
        if (building == "sawmill") record.stock = Level(building).holds / 2.0;
    }
}

Json UserBuildings(Turn& turn) {
    // Making the Town first adds the missing records, without which Describe would throw.
    const Town town(turn);
    Json buildings;
    for (const char* building : townBuildings) buildings[building] = town.Describe(building);
    return buildings;
}

Json UserFishing(Turn& turn) {
    return {{"town_timer", Town(turn).Timer()}};
}

int RestaurantLevel(const Turn& turn) {
    return SavedLevel(turn, "restaurant").level;
}

int TakeFromTank(Turn& turn, const std::vector<OrderFish>& fish) {
    std::map<std::string, int>& tank = turn.player.tank;
    for (const OrderFish& wanted : fish) {
        const auto kept = tank.find(wanted.fish);
        if (kept == tank.end()) continue;
        // Takes what there is when the tank holds too few: of 2 kept and 3 wanted, 2 go and the
        // entry is removed. No shortage is reported, so the caller has to check beforehand if it
        // matters.
        if ((kept->second -= std::min(kept->second, wanted.target)) == 0) tank.erase(kept);
    }
    return Town(turn).TankFish();
}

Json OrderCollect(Turn& turn) {
    Player& player = turn.player;
    Require(player.orderRewardAmount > 0, "nothing_to_collect");
    // Copied before the next step sets the amount to 0, since the reply still has to show it.
    const Json reward = {{"reward", player.orderRewardAmount}, {"reward_type", player.orderReward}};
    // Clearing the amount makes a second collect fail the check above.
    turn.Give(player.orderReward, std::exchange(player.orderRewardAmount, 0));
    turn.Give("stars", 1);
    // Counts towards the profile's orders and the free pearl.
    ++player.meta.restaurant.collected;
    Json reply = turn.Counts({"bucks", "gold", "stars"});
    reply.update(reward);
    reply["can_collect"] = false;
    return reply;
}

}  // namespace brinvale::devserver
