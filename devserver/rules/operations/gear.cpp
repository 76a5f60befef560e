/*
 * Quotes and sells the step from the player's rod to the next one. The player's rodLevel, counted
 * from 1, is also the index of the following rod in the zero-based table. EquipmentInfo and
 * EquipmentUpgrade find the rod and its bucks price through the same helpers, so quote and charge
 * agree.
 */
#include "rules/operations/operations.h"

#include <cmath>

namespace brinvale::devserver {
namespace {

/// Null at the top level.
const Rod* NextRod(const Turn& turn) {
    const size_t level = turn.player.rodLevel;
    return level < turn.tables.rods.size() ? &turn.tables.rods[level] : nullptr;
}

int BucksFor(const Turn& turn, const Rod& rod) {
    // The bucks price alone follows the location's worth: 200 bucks at a worth of 1.5 come to 300.
    return std::lround(rod.bucks * turn.Here().worth);
}

}  // namespace

Json RodInUse(const Turn& turn) {
    return {{"level", turn.player.rodLevel},
            {"max_power", turn.tables.rods.at(turn.player.rodLevel - 1).maxPower}};
}

Json EquipmentInfo(Turn& turn) {
    const Rod* next = NextRod(turn);
    Json upgrade = {{"level", 0}};
    if (next) {
        upgrade = {{"level", turn.player.rodLevel + 1},
                   {"max_power", next->maxPower},
                   {"bucks", BucksFor(turn, *next)},
                   {"gold", next->gold},
                   {"requirement", Json{{"stars", next->stars}}.dump()}};
    }
    return {{"current", RodInUse(turn)}, {"upgrade", upgrade}};
}

Json EquipmentUpgrade(Turn& turn) {
    const std::string& currency = turn.request.Text("currency");
    Require(currency == "bucks" || currency == "gold", "unknown_currency");
    const Rod* next = NextRod(turn);
    Require(next, "max_level");
    Require(turn.player.Count("stars") >= next->stars, "requirements_not_met");
    turn.Take(currency, currency == "bucks" ? BucksFor(turn, *next) : next->gold);
    // The level is stored under the location too, because ReadyRod looks it up there on the next
    // arrival.
    turn.player.rods[turn.player.location] = ++turn.player.rodLevel;
    return {{"stats", turn.Balances()}, {"equipment", RodInUse(turn)}};
}

}  // namespace brinvale::devserver
