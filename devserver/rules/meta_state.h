#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brinvale::devserver {

struct OrderFish {
    std::string fish;
    int target = 0;
    int caught = 0;
};

/// What one slot of the restaurant's board holds.
struct OrderSlot {
    bool Complete() const;

    int id = 0;
    bool vip = false;
    std::vector<OrderFish> fish;
    int reward = 0;
    /// Seconds since 1970: the order is closed until then.
    int64_t availableAt = 0;
    bool pearlUsed = false;
};

struct Restaurant {
    /// Empty until the board is first shown.
    std::vector<OrderSlot> slots;
    int lastId = 0;
    /// A new player's one order is on the board alone.
    bool beginner = false;
    /// Deliveries on that day, counted from 1970.
    int64_t day = 0;
    int delivered = 0;
    /// Collected in the town; the first pearl used after so many is free.
    int collected = 0;
    bool freePearlTaken = false;
};

/// One day's competition, as it stands for the player.
struct Competition {
    /// Counted from 1970; -1 for none.
    int64_t day = -1;
    std::vector<std::string> fish;
    /// The stars of the day's best catch of each fish.
    std::vector<int> score;
    /// Seconds into the day of the last rise of the score, which settles ties.
    int64_t scoredAt = 0;
    /// The stars that the three fish allow at the day's start, summed.
    int potential = 0;
    /// Seconds into the day at which each rival starts scoring, and for how long.
    std::vector<int64_t> rivalStarts;
    std::vector<int64_t> rivalSpans;
    /// The place that the player was last told of.
    int told = 0;
};

/// The orders, the golden machine, the competitions and the records of one player.
struct MetaState {
    Restaurant restaurant;
    /// Seconds since 1970.
    int64_t machineReadyAt = 0;
    bool machineSpun = false;
    Competition competition;
    /// Ended competitions in which the player scored, oldest first, until settled.
    std::vector<Competition> ended;
    /// The last one settled, for a request that comes again.
    Competition settled;
    int competitionsWon = 0;
    /// Kilograms of the heaviest catch of each species.
    std::map<std::string, double> heaviest;
};

void to_json(nlohmann::json& json, const MetaState& state);
void from_json(const nlohmann::json& json, MetaState& state);

}  // namespace brinvale::devserver
