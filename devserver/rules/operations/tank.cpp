/*
 * Keeps caught fish in the player's tank, lists them with their prices and sells them for bucks
 * and progress towards stars. The tank maps species to counts, and its room comes from the
 * fish_tank building through Town. Listing and selling share one price function, so both follow
 * the species' current level.
 */
#include "rules/operations/operations.h"
#include "rules/operations/town.h"

#include <cmath>
#include <limits>

namespace brinvale::devserver {
namespace {

/// What one fish of the species sells for: by its level's most stars and its location's worth.
int PriceOf(const Turn& turn, const std::string& name) {
    for (const Place& place : turn.tables.places) {
        const Species* species = Named(place.fish, name);
        if (!species) continue;
        const Tuning& tuning = turn.tables.tuning;
        // Levels count from 1 and the table from 0.
        const int maxStars = turn.tables.levels.at(turn.LevelOf(*species) - 1).maxStars;
        // With 10 bucks per catch, 4 per star, a share of 0.5 and 3 stars, the price is 16; a
        // worth of 1.5 makes it 24.
        const double price =
            tuning.bucksPerCatch + tuning.bucksPerStar * tuning.tankStarShare * maxStars;
        return std::lround(price * place.worth);
    }
    return 0;
}

}  // namespace

bool KeepInTank(Turn& turn, const Species& species) {
    if (species.legendary || !Town(turn).TankHasRoom()) return false;
    ++turn.player.tank[species.name];
    return true;
}

Json FishTank(Turn& turn) {
    Json fishes = Json::array();
    for (const auto& [name, amount] : turn.player.tank) {
        fishes.push_back(
            {{"fish_name", name}, {"amount", amount}, {"bucks_reward", PriceOf(turn, name)}});
    }
    return {{"fishes", fishes}, {"stars_progress", turn.player.starBar}};
}

Json FishTankSell(Turn& turn) {
    Player& player = turn.player;
    int bucks = 0, fish = 0;
    for (const Request& entry : turn.request.Entries("fishes")) {
        const std::string& name = entry.Text("fish_name");
        const int amount = entry.Int("amount", 0, std::numeric_limits<int>::max());
        if (amount == 0) continue;
        const auto kept = player.tank.find(name);
        // A species listed twice is checked the second time against what the first entry left.
        Require(kept != player.tank.end() && kept->second >= amount, "not_in_tank");
        // Emptied entries are removed, so the listing shows no species with 0 fish.
        if ((kept->second -= amount) == 0) player.tank.erase(kept);
        bucks += PriceOf(turn, name) * amount;
        fish += amount;
    }
    const Tuning& tuning = turn.tables.tuning;
    // The share per fish is cut to a whole number before multiplying. From 90, 3 fish at 5 each
    // reach 105: one full bar pays its stars and 5 carries over.
    player.starBar += static_cast<int>(tuning.starBarPerFish) * fish;
    const int stars = static_cast<int>(tuning.starsPerStarBar) * (player.starBar / 100);
    player.starBar %= 100;
    turn.Give("bucks", bucks);
    turn.Give("stars", stars);
    return {{"bucks_reward", bucks},
            {"bucks", player.Count("bucks")},
            {"stars_progress", player.starBar},
            {"stars_reward", stars},
            {"stars", player.Count("stars")},
            {"fishes", Town(turn).TankFish()}};
}

}  // namespace brinvale::devserver
