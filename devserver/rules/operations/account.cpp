/*
 * Sets up new players, gathers the data a client needs of its own player, shows profiles and keeps
 * reports. Setting up writes straight into the turn's player, and the fish records and the balance
 * of stars are raised together because profiles read both. The user data starts from the arrival
 * at the current place, and the other operations' fields are merged over it. A profile is put
 * together from the turn's player, a stored player, an invented rival or an empty record.
 */
#include "rules/operations/operations.h"
#include "rules/operations/town.h"

#include <unicode/unistr.h>

namespace brinvale::devserver {

// The id must be set before this runs, since the proposed name comes from it: id 7 asks for
// Angler1007.
void Welcome(Turn& turn, const Starter& starter) {
    Player& player = turn.player;
    player.username =
        FreeUsername(turn.store, turn.tables, "Angler" + std::to_string(1000 + player.id));
    player.registeredAt = turn.now;
    player.fogLayer = starter.fogLayer;
    player.meta.restaurant.collected = starter.orders;
    turn.Give(starter.goods);
    player.orderReward = starter.orderReward.name;
    player.orderRewardAmount = starter.orderReward.amount;
    Town town(turn);
    for (const char* building : townBuildings) town.Record(building).level = starter.townLevel;
    // Layers count from 1, so a starter with fog layer 0 reveals nothing here.
    for (int layer = 1; layer <= starter.fogLayer; ++layer) town.Reveal(layer);

    for (const Place& place : turn.tables.places) {
        for (const Species& species : place.fish) {
            // Without starter catches the species get no record at all, so a plain new player has
            // not caught any. Legendary species are left out for every starter.
            if (species.legendary || starter.catches == 0) continue;
            player.fish[species.name] = {.catches = starter.catches, .stars = starter.stars};
            player.fishCaught += starter.catches;
            player.heaviestCatch =
                std::max(player.heaviestCatch, turn.WeightOf(species, starter.stars));
            // The record's stars also go into the balance, since the profile's total reads the
            // balance and not the records.
            turn.Give("stars", starter.stars);
        }
    }
    Arrive(turn, turn.tables.places.front());
}

// Each update overwrites keys that are already there, so where two parts share a key the later one
// wins.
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
        {"duels", FreeDuels(turn)},
    });
    data.update(MetaStatus(turn));
    return data;
}

// A real player's name goes before a rival's. The turn's own player is copied from the turn and
// not from the store, so changes made earlier in this request show.
Json ProfileGet(Turn& turn) {
    const std::string username = turn.request.TextOr("username", turn.player.username);
    const auto id = turn.store.Find(username);
    if (!id) {
        if (auto rival = ProfileOfRival(turn, username)) {
            // Like the rest of a rival's record, its duels follow from its stars.
            const int stars = (*rival)["total_stars"];
            // A rival with 1200 stars shows 60 duels and a win rate of 30 + 10 = 40 percent. The
            // rate stops at 80, reached at 6000 stars.
            rival->update(
                {{"duel_played", stars / 20}, {"duel_win_rate", std::min(80, 30 + stars / 120)}});
            return *std::move(rival);
        }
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
    Json profile = {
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
    profile.update(DuelRecord(turn, shown.id));
    return profile;
}

namespace {

/// Keeps the report's first so many letters, so that no one report can swell the store.
void KeepReport(Turn& turn, const std::string& kind, const icu::UnicodeString& text,
                double letters) {
    std::string kept;
    // moveIndex32 counts whole code points and stops at the end of the text, so the cut cannot
    // split a surrogate pair and a shorter text is kept whole.
    text.tempSubString(0, text.moveIndex32(0, int(letters))).toUTF8String(kept);
    turn.store.AddReport(turn.player.id, kind, kept, turn.now);
}

}  // namespace

Json PlayerFeedback(Turn& turn) {
    const auto text = icu::UnicodeString::fromUTF8(turn.request.Text("feedback"));
    Require(!text.isEmpty(), "empty_feedback");
    KeepReport(turn, "feedback", text, turn.tables.tuning.feedbackLetters);
    return {{"feedback", "saved"}};
}

// Unlike feedback, an empty log is accepted and kept.
Json DebugLog(Turn& turn) {
    const auto text = icu::UnicodeString::fromUTF8(turn.request.Text("log"));
    KeepReport(turn, "log", text, turn.tables.tuning.logLetters);
    return {{"debug", "logged"}};
}

}  // namespace brinvale::devserver
