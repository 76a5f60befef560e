#include "rules/operations/operations.h"
#include "rules/operations/town.h"

#include <unicode/unistr.h>

namespace brinvale::devserver {

void Welcome(Turn& turn, const Starter& starter) {
    Player& player = turn.player;
    player.username = FreeUsername(turn, "Angler" + std::to_string(1000 + player.id));
    player.registeredAt = turn.now;
    player.fogLayer = starter.fogLayer;
    player.meta.restaurant.collected = starter.orders;
    turn.Give(starter.goods);
    player.orderReward = starter.orderReward.name;
    player.orderRewardAmount = starter.orderReward.amount;
    Town town(turn);
    for (const char* building : townBuildings) town.Record(building).level = starter.townLevel;
    for (int layer = 1; layer <= starter.fogLayer; ++layer) town.Reveal(layer);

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
    });
    data.update(MetaStatus(turn));
    return data;
}

Json ProfileGet(Turn& turn) {
    const std::string username = turn.request.TextOr("username", turn.player.username);
    const auto id = turn.store.Find(username);
    if (!id) {
        if (auto rival = ProfileOfRival(turn, username)) return *std::move(rival);
    }
    // Names come from anywhere, such as an old ranking: no one by that name has an empty profile,
    // offline and from nowhere.
    const Player shown = !id                    ? Player{.username = username, .country = ""}
                         : id == turn.player.id ? turn.player
                                                : turn.store.Load(*id);

    int species = 0, speciesCaught = 0, legendaryCatches = 0;
    for (const Place& place : turn.tables.places) {
        for (const Species& fish : place.fish) {
            const int catches = shown.Record(fish.name).catches;
            ++species;
            if (catches > 0) ++speciesCaught;
            if (fish.legendary) legendaryCatches += catches;
        }
    }
    const int64_t online = int64_t(turn.tables.tuning.onlineMinutes) * 60;
    return {
        {"username", shown.username},
        {"is_self", shown.id == turn.player.id},
        {"is_online", turn.now - shown.seenAt <= online},
        {"country", shown.country},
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
}

Json PlayerFeedback(Turn& turn) {
    const auto text = icu::UnicodeString::fromUTF8(turn.request.Text("feedback"));
    Require(!text.isEmpty(), "empty_feedback");
    std::string kept;
    const int letters = int(turn.tables.tuning.feedbackLetters);
    text.tempSubString(0, text.moveIndex32(0, letters)).toUTF8String(kept);
    turn.store.AddReport(turn.player.id, "feedback", kept, turn.now);
    return {{"feedback", "saved"}};
}

Json DebugLog(Turn& turn) {
    turn.store.AddReport(turn.player.id, "log", turn.request.Text("log"), turn.now);
    return {{"debug", "logged"}};
}

}  // namespace brinvale::devserver
