#include "rules/operations/operations.h"
#include "rules/text.h"

#include <cmath>

namespace brinvale::devserver {
namespace {

/// One that works here and of which the player has some.
ShopOffer UsableBait(const Turn& turn, const std::string& name) {
    const std::vector<ShopOffer> baits = turn.LocalBaits();
    const ShopOffer* bait = Named(baits, name);
    Require(bait && turn.player.Count(name) > 0, "no_bait");
    return *bait;
}

/// Uses up one of each booster that the cast names.
std::set<std::string> SpendBoosters(Turn& turn) {
    std::set<std::string> boosters;
    for (const std::string& name : Pieces(turn.request.TextOr("boosters", ""), ',')) {
        Require(turn.Boosters().contains(name), "unknown_booster");
        if (boosters.insert(name).second) turn.Take(name, 1);
    }
    return boosters;
}

}  // namespace

const Species& DrawSpecies(Turn& turn, const ShopOffer& bait) {
    const std::vector<Species>& fish = turn.Here().fish;
    const double legendChance = turn.IsLegendOpen() ? 1.0 / bait.legendaryOdds : 0;
    if (turn.dice.Happens(Draw::Legendary, legendChance)) return fish.back();

    const auto ordinary = std::span(fish).first(fish.size() - 1);
    const auto share = [&](const Species& species) {
        const double pull = species.Bait() == bait.name ? turn.tables.tuning.favouriteBaitPull : 1;
        return pull / (species.rank + 3);
    };
    double total = 0;
    for (const Species& species : ordinary) total += share(species);

    double left = turn.dice.Fraction(Draw::Species) * total;
    for (const Species& species : ordinary) {
        left -= share(species);
        if (left < 0) return species;
    }
    return ordinary.back();
}

namespace {

/// How hard a fish fights against the rod that the client knows: the fight's stars, of which ten
/// above the rod's power could not be held, and how fast the fish tires.
struct Strength {
    int stars = 0;
    double tiring = 1;
};

/// By the fish's rank; a player's very first fish fights as the least of its location.
Strength StrengthOf(const Turn& turn, const Species& species) {
    const Catalogue& tables = turn.tables;
    const FightRank& rank = tables.fights.at(turn.player.fishCaught == 0 ? 0 : species.rank - 1);
    const double power = tables.rods.at(turn.RodLevel() - 1).maxPower;
    const double rodReach = (power - tables.rods.front().maxPower) /
                            std::max(1, tables.rods.back().maxPower - tables.rods.front().maxPower);
    const double strain = std::lerp(rank.firstRodStrain, rank.lastRodStrain, rodReach);
    const double most = power + tables.tuning.starsOverPower;
    return {static_cast<int>(std::clamp(std::round(strain * power), 1.0, most)), rank.tiring};
}

/// Decides the fish on the hook, and tells the fight of the cast's reply what it needs to know.
void Hook(Turn& turn, const Species& species, double sizeBonus, Json& reply) {
    const Tuning& tuning = turn.tables.tuning;
    const double size = std::min(1.0, turn.dice.Fraction(Draw::Size) + sizeBonus);
    const int level = turn.LevelOf(species);
    const int maxStars = turn.tables.levels.at(level - 1).maxStars;
    const int stars = std::max<int>(1, std::lround(maxStars * std::lerp(0.3, 1.0, size)));
    const double weight = turn.WeightOf(species, stars - turn.dice.Fraction(Draw::Weight));
    turn.player.cast = {true, species.name, stars, weight};

    const Strength strength = StrengthOf(turn, species);
    const double levels = static_cast<double>(turn.tables.levels.size());
    const double stamina = (size + (level - 1) / std::max(1.0, levels - 1)) / 2;
    reply["fish"] = {{"stars", strength.stars},
                     {"hp", std::lround(std::lerp(tuning.minHp, tuning.maxHp, stamina))}};
    reply["speed"] = strength.tiring * reply["speed"].get<double>();
}

/// Books the catch, and gives the reply's record of the fish.
Json Land(Turn& turn, const Species& species, const Cast& cast) {
    Player& player = turn.player;
    FishRecord& record = player.fish[species.name];
    const int lastRecord = record.stars;
    record.stars = std::max(lastRecord, cast.stars);
    ++record.catches;
    ++player.fishCaught;
    player.heaviestCatch = std::max(player.heaviestCatch, cast.weight);
    turn.Give("stars", record.stars - lastRecord);

    if (species.legendary) turn.Give("pearls", 1);
    const bool kept = KeepInTank(turn, species);
    return {{"name", species.name},  {"is_legendary", species.legendary},
            {"stars", cast.stars},   {"stars_last_record", lastRecord},
            {"weight", cast.weight}, {"in_tank", kept}};
}

}  // namespace

int FightStars(const Turn& turn, const Species& species) {
    return StrengthOf(turn, species).stars;
}

Json BaitList(Turn& turn) {
    if (NamesDuel(turn)) return DuelBaitList(turn);
    const std::vector<ShopOffer> offers = turn.LocalBaits();
    Json baits = Json::array();
    for (const ShopOffer& bait : offers) {
        if (turn.player.Count(bait.name) > 0) baits.push_back(turn.Bait(bait.name));
    }

    // Whoever can neither fish nor buy bait finds a little at the bottom of the box.
    const ShopOffer& cheapest = offers.at(0);
    if (baits.empty() && turn.player.Count("bucks") < cheapest.bucks) {
        turn.Give(cheapest.name, turn.tables.tuning.rescueBait);
        baits.push_back(turn.Bait(cheapest.name));
    }
    return {{"baits", baits}};
}

Json BaitSelect(Turn& turn) {
    if (NamesDuel(turn)) return DuelBaitSelect(turn);
    turn.player.selectedBait = UsableBait(turn, turn.request.Text("bait_name")).name;
    return {{"selected_bait", turn.Bait(turn.player.selectedBait)}};
}

Json FishCast(Turn& turn) {
    if (NamesDuel(turn)) return DuelFishCast(turn);
    Player& player = turn.player;
    const ShopOffer bait = UsableBait(turn, player.selectedBait);
    turn.Take(bait.name, 1);
    if (player.Count(bait.name) == 0) player.selectedBait.clear();
    return CastWith(turn, bait, player.Count(bait.name));
}

Json CastWith(Turn& turn, const ShopOffer& bait, int baitLeft) {
    Player& player = turn.player;
    const Tuning& tuning = turn.tables.tuning;
    const int castBonus = turn.request.Int("big_fish_bonus", 0, 10);
    const std::set<std::string> boosters = SpendBoosters(turn);

    const bool sure = boosters.contains("booster_bite") || player.fishCaught < tuning.sureBites;
    const bool bite = turn.dice.Happens(Draw::Bite, sure ? 1 : tuning.biteChance);
    const double delay =
        std::lerp(tuning.minDelay, tuning.maxDelay, turn.dice.Fraction(Draw::Delay));
    Json reply = {
        {"bite", bite},
        {"delay", std::lround(delay)},
        {"bait_left", baitLeft},
        {"boosters", turn.Boosters()},
        {"speed", boosters.contains("booster_speed") ? tuning.speedBoosterFactor : 1.0},
    };

    player.cast = {.open = true};
    if (bite) {
        const double lift = boosters.contains("booster_weight") ? tuning.weightBoosterLift : 0;
        Hook(turn, DrawSpecies(turn, bait), castBonus / 100.0 + lift, reply);
    }
    return reply;
}

Json FishCatch(Turn& turn) {
    if (NamesDuel(turn)) return DuelFishCatch(turn);
    return ReportCatch(turn);
}

namespace {

/// The fish on the hook: one of the place where the player fishes, or of a duel's, whose end the
/// client may have heard of between the cast and the catch.
const Species* Hooked(const Turn& turn, const std::string& fish) {
    if (const Species* here = Named(turn.Here().fish, fish)) return here;
    for (const Place& place : turn.tables.places) {
        if (const Species* there = Named(place.fish, fish)) return there;
    }
    return nullptr;
}

}  // namespace

Json ReportCatch(Turn& turn) {
    const Cast cast = turn.player.cast;
    const bool caught = turn.request.Flag("fish_caught");
    if (!cast.answer.empty()) {
        Json repeated = Json::parse(cast.answer);
        if (repeated.contains("fish") == caught) return repeated;
    }
    Require(cast.open, "no_cast");

    Json reply;
    if (caught) {
        const Species* species = Hooked(turn, cast.fish);
        Require(species, "no_fish_hooked");
        reply["fish"] = Land(turn, *species, cast);
        NoteCatch(turn, *species, cast, reply["fish"]);
    }
    reply["order_complete"] = IsOrderComplete(turn);
    reply["stats"] = turn.Counts({"pearls", "stars"});
    reply["location"] = turn.Whereabouts();
    reply["town_timer"] = UserFishing(turn)["town_timer"];
    turn.player.cast = {.answer = reply.dump()};
    return reply;
}

}  // namespace brinvale::devserver
