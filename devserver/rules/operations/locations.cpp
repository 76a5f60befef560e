/*
 * Moves the player between locations and lists the places and the fish of the current one. Arrive
 * does the moving, and its steps depend on their order: the location is set first, because local
 * baits and the rod are looked up by it, and the welcome bait is given before ReadyBait looks at
 * what the player holds.
 */
#include "rules/operations/operations.h"

namespace brinvale::devserver {
namespace {

/// Keeps the bait in use if it works here, else takes the first that does.
void ReadyBait(Turn& turn) {
    std::vector<ShopOffer> baits = turn.LocalBaits();
    // What remains are the local baits in stock, so a bait in use that has run out is replaced as
    // well.
    std::erase_if(baits, [&](const ShopOffer& bait) { return turn.player.Count(bait.name) == 0; });
    if (Named(baits, turn.player.selectedBait)) return;
    turn.player.selectedBait = baits.empty() ? "" : baits.front().name;
}

/// Takes up the rod bought for the location where the player is.
Json ReadyRod(Turn& turn) {
    Player& player = turn.player;
    // Rods once came with the stars: a player saved then keeps that rod where it fished.
    if (player.rods.empty()) {
        // Filling the map ends this step for good, since Arrive has already noted at least one
        // visit.
        for (const auto& [place, visit] : player.firstVisits) player.rods[place] = player.rodLevel;
    }
    const auto rod = player.rods.find(player.location);
    const int most = turn.tables.rods.size();
    // A place without an entry starts at rod 1, and a stored level above the table comes down to
    // its last rod. RodInUse needs this range, for it reads the row at level - 1.
    player.rodLevel = std::clamp(rod == player.rods.end() ? 1 : rod->second, 1, most);
    return RodInUse(turn);
}

}  // namespace

Json Arrive(Turn& turn, const Place& place) {
    turn.player.location = place.name;
    // Inserts nothing when the place is already known, so the time of the first visit stays and
    // the gift is given once per place.
    if (turn.player.firstVisits.try_emplace(place.name, turn.now).second) {
        turn.Give(place.Bait(), turn.tables.tuning.welcomeBait);
    }
    ReadyBait(turn);
    const Json equipment = ReadyRod(turn);
    return {
        {"location", turn.Whereabouts()},
        {"selected_bait", turn.Bait(turn.player.selectedBait)},
        {"equipment", equipment},
        {"location_pack", PackStatus(turn, "location_pack")},
    };
}

Json LocationList(Turn& turn) {
    Json locations = Json::array();
    for (const Place& place : turn.tables.places) {
        locations.push_back({
            {"location", place.name},
            {"country", place.country},
            {"unlocked", turn.IsUnlocked(place)},
            {"unlock_requirement", place.unlockStars},
            {"stars", turn.StarsAt(place)},
            {"release_in", 0},
        });
    }
    return {{"locations", locations}};
}

Json LocationSelect(Turn& turn) {
    const Place* place = Named(turn.tables.places, turn.request.Text("location"));
    Require(place, "unknown_location");
    // Both refusals come before Arrive, so a refused request leaves the player where they were.
    Require(turn.IsUnlocked(*place), "location_locked");
    return Arrive(turn, *place);
}

Json LocationFish(Turn& turn) {
    Json fishes = Json::array();
    for (const Species& species : turn.Here().fish) {
        fishes.push_back({
            {"name", species.name},
            {"bait_name", species.Bait()},
            {"stars", turn.player.Record(species.name).stars},
            {"level", turn.LevelOf(species)},
            {"is_legendary", species.legendary},
        });
    }
    return {{"fishes", fishes}};
}

}  // namespace brinvale::devserver
