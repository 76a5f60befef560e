/*
 * Works out what a player can do and owns from the catalogue's tables and the player's records,
 * and shapes the results as JSON for the client. Give and Take change the counts in the Player
 * that the turn refers to; nothing here writes to the store. Most rules about places start from
 * Here, so they follow the player's present location.
 */
#include "rules/turn.h"

#include <algorithm>
#include <cmath>

namespace brinvale::devserver {

void Pushes::Push(PlayerId player, std::string_view name, Json fields) {
    // Set last, so it overrides a field of the same name. The text is made at once, and later
    // changes to the caller's object do not reach it.
    fields["response"] = name;
    made.emplace_back(player, fields.dump());
}

const Place& Turn::Here() const {
    const Place* place = Named(tables.places, player.location);
    // An unknown location counts as the first place, so the table of places must not be empty.
    return place ? *place : tables.places.front();
}

int Turn::StarsAt(const Place& place) const {
    int stars = 0;
    for (const Species& species : place.fish) stars += player.Record(species.name).stars;
    return stars;
}

int Turn::LevelOf(const Species& species) const {
    const FishRecord record = player.Record(species.name);
    // Counts the levels whose catches are reached: with thresholds of 0, 5 and 20, 7 catches give
    // level 2. Research up to 3 would lift that to 3, and the number of levels is the cap.
    const int practised = std::ranges::count_if(
        tables.levels, [&](const FishLevel& level) { return record.catches >= level.catches; });
    const int first = species.legendary ? tables.tuning.legendaryFirstLevel : 1;
    return std::min<int>(std::max({first, practised, record.researched}), tables.levels.size());
}

bool Turn::IsLegendOpen(const Place& place) const {
    return std::ranges::all_of(place.fish, [&](const Species& species) {
        // Legendary fish are passed over, or they would have to be levelled before they could be
        // caught.
        return species.legendary || LevelOf(species) >= tables.tuning.legendaryOpensAt;
    });
}

double Turn::WeightOf(const Species& species, double stars) const {
    // Zero stars give minKg and the last level's maxStars give maxKg. With 2 to 10 kg and a
    // maximum of 80, 20 stars are a share of 0.25 and weigh 4 kg.
    const double share = stars / tables.levels.back().maxStars;
    // As many decimals as the catch screen shows.
    return std::round(std::lerp(species.minKg, species.maxKg, share) * 1e5) / 1e5;
}

std::vector<ShopOffer> Turn::BaitsOf(const Place& place) const {
    std::vector<ShopOffer> baits;
    const auto add = [&](const char* kind, const std::string& name) {
        const ShopOffer* offer = Named(tables.shop, kind);
        if (!offer) return;
        // The shop holds one offer for each kind of bait; the copy takes the real bait's name and
        // a price scaled by the place, so 100 bucks at a worth of 2.5 become 250.
        ShopOffer& bait = baits.emplace_back(*offer);
        bait.name = name;
        bait.bucks = std::lround(bait.bucks * place.worth);
    };
    add("bait_location", place.Bait());
    for (const Species& species : place.fish) {
        if (!species.legendary) {
            add("bait_ordinary", species.Bait());
        } else if (IsLegendOpen(place)) {
            add("bait_legendary", species.Bait());
        }
    }
    return baits;
}

std::vector<Goods> Turn::Localised(std::vector<Goods> goods) const {
    for (Goods& entry : goods) {
        if (entry.name == "bait_location") entry.name = Here().Bait();
    }
    return goods;
}

void Turn::Give(const std::string& goods, int amount) {
    // The client's counters are 32 bits wide, and sandbox gold is free.
    constexpr int64_t most = 999'999'999;
    // Added in 64 bits, so that the sum cannot overflow before it is capped: 999,999,990 and 50
    // give 999,999,999.
    player.owned[goods] = std::min(most, int64_t{player.Count(goods)} + amount);
}

void Turn::Give(const std::vector<Goods>& goods) {
    // Localised first, so that "bait_location" is counted under the bait of the place where the
    // player is now.
    for (const Goods& entry : Localised(goods)) Give(entry.name, entry.amount);
}

void Turn::Take(const std::string& goods, int amount) {
    // Checked before anything is subtracted; taking the exact count is allowed and leaves 0.
    if (player.Count(goods) < amount) throw Refusal("not_enough_" + goods);
    player.owned[goods] -= amount;
}

Json Turn::Counts(std::initializer_list<const char*> goods) const {
    Json counts;
    for (const char* name : goods) counts[name] = player.Count(name);
    return counts;
}

Json Turn::Balances() const {
    return Counts({"bucks", "gold", "crystals", "pearls", "stars", "wood"});
}

Json Turn::Boosters() const {
    return Counts({"booster_weight", "booster_bite", "booster_speed"});
}

Json Turn::Bait(const std::string& name) const {
    return {{"bait_name", name}, {"amount", player.Count(name)}};
}

Json Turn::Whereabouts() const {
    return {{"name", Here().name}, {"stars", StarsAt(Here())}};
}

Json Contents(const std::vector<Goods>& goods) {
    // Both lists are there even when empty. Other goods become keys of their own, so a repeated
    // one keeps its last amount, while a repeated bait is listed twice.
    Json contents = {{"baits", Json::array()}, {"boosters", Json::array()}};
    for (const auto& [name, amount] : goods) {
        if (name.starts_with("bait_")) {
            contents["baits"].push_back({{"bait_name", name}, {"amount", amount}});
        } else if (name.starts_with("booster_")) {
            contents["boosters"].push_back({{"booster_name", name}, {"amount", amount}});
        } else {
            contents[name] = amount;
        }
    }
    return contents;
}

}  // namespace brinvale::devserver
