#include "rules/operations/operations.h"

namespace brinvale::devserver {
namespace {

/// Keeps the bait in use if it works here, else takes the first that does.
void ReadyBait(Turn& turn) {
    std::vector<ShopOffer> baits = turn.LocalBaits();
    std::erase_if(baits, [&](const ShopOffer& bait) { return turn.player.Count(bait.name) == 0; });
    if (Named(baits, turn.player.selectedBait)) return;
    turn.player.selectedBait = baits.empty() ? "" : baits.front().name;
}

/// Rods come with the stars, as long as no town sells them.
Json ReadyRod(Turn& turn) {
    Player& player = turn.player;
    player.rodLevel = std::ranges::count_if(
        turn.tables.rods, [&](const Rod& rod) { return player.Count("stars") >= rod.stars; });
    return {{"level", player.rodLevel},
            {"max_power", turn.tables.rods.at(player.rodLevel - 1).maxPower}};
}

}  // namespace

Json Arrive(Turn& turn, const Place& place) {
    turn.player.location = place.name;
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
