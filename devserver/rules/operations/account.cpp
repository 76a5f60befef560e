#include "rules/operations/operations.h"

namespace brinvale::devserver {

void Welcome(Turn& turn, const Starter& starter) {
    Player& player = turn.player;
    player.username = FreeUsername(turn, "Angler" + std::to_string(1000 + player.id));
    player.registeredAt = turn.now;
    player.fogLayer = starter.fogLayer;
    player.meta.restaurant.collected = starter.orders;
    turn.Give(starter.goods);

    for (const Place& place : turn.tables.places) {
        for (const Species& species : place.fish) {
            if (species.legendary || starter.catches == 0) continue;
            player.fish[species.name] = {.catches = starter.catches, .stars = starter.stars};
            player.fishCaught += starter.catches;
            player.heaviestCatch =
                std::max(player.heaviestCatch, turn.WeightOf(species, starter.stars));
            turn.Give("stars", starter.stars);
        }
    }
    Arrive(turn, turn.tables.places.front());
}

Json UserData(Turn& turn) {
    // Takings on offer wait for the claim, which may be on its way again after a reconnect.
    if (!FreeDealSellsTank(turn)) turn.Give("bucks", std::exchange(turn.player.tankBucks, 0));

    Json data = Arrive(turn, turn.Here());
    data.update(Deals(turn));
    data.update({
        {"username", turn.player.username},
        {"stats", turn.Balances()},
        {"boosters", turn.Boosters()},
        {"settings", SettingsGet(turn)},
        {"starter_pack", PackStatus(turn, "starter_pack")},
        {"scheduled_pack", PackStatus(turn, "scheduled_pack")},
        {"sale", SaleStatus(turn)},
        {"fog_layer", turn.player.fogLayer},
        {"duels", FreeDuels(turn)},
    });
    data.update(MetaStatus(turn));
    return data;
}

Json ProfileGet(Turn& turn) {
    const std::string username = turn.request.TextOr("username", turn.player.username);
    const auto id = turn.store.Find(username);
    if (!id) {
        Json rival = ProfileOfRival(turn, username);
        // Like the rest of a rival's record, its duels follow from its stars.
        const int stars = rival["total_stars"];
        rival.update(
            {{"duel_played", stars / 20}, {"duel_win_rate", std::min(80, 30 + stars / 120)}});
        return rival;
    }
    const Player shown = turn.store.Load(*id);

    int species = 0, speciesCaught = 0, legendaryCatches = 0;
    for (const Place& place : turn.tables.places) {
        for (const Species& fish : place.fish) {
            const int catches = shown.Record(fish.name).catches;
            ++species;
            if (catches > 0) ++speciesCaught;
            if (fish.legendary) legendaryCatches += catches;
        }
    }
    // The server knows no one's home, so everyone flies the flag of the first location.
    Json profile = {
        {"username", shown.username},
        {"is_self", shown.id == turn.player.id},
        {"is_online", shown.id == turn.player.id},
        {"country", turn.tables.places.front().country},
        {"avatar", shown.avatar},
        {"total_stars", shown.Count("stars")},
        {"species_caught", speciesCaught},
        {"species_max", species},
        {"fish_caught", shown.fishCaught},
        {"fish_caught_legendary", legendaryCatches},
        {"fish_max_weight", shown.heaviestCatch},
        {"restaurant_orders", shown.meta.restaurant.collected},
        {"competitions_won", shown.meta.competitionsWon},
    };
    profile.update(DuelRecord(turn, shown.id));
    return profile;
}

Json PlayerFeedback(Turn& turn) {
    turn.store.AddReport(turn.player.id, "feedback", turn.request.Text("feedback"));
    return {{"feedback", "saved"}};
}

Json DebugLog(Turn& turn) {
    turn.store.AddReport(turn.player.id, "log", turn.request.Text("log"));
    return {{"debug", "logged"}};
}

}  // namespace brinvale::devserver
