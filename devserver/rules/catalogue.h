#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brinvale::devserver {

/// So much of a currency, bait or booster. In a table "bait_location" stands for the bait of the
/// place where the player is.
struct Goods {
    std::string name;
    int amount = 0;
};

struct Species {
    std::string Bait() const { return "bait_" + name; }

    std::string name;
    bool legendary = false;
    double minKg = 0;
    double maxKg = 0;
    /// From 1, the commonest of its location, to 10.
    int rank = 0;
};

struct Place {
    /// The bait that every fish here takes.
    std::string Bait() const { return "bait_location_" + name; }

    std::string name;
    std::string country;
    int unlockStars = 0;
    /// Multiplies what its fish sell for and what its baits cost.
    double worth = 1;
    std::vector<Species> fish;
};

struct FishLevel {
    int maxStars = 0;
    /// So many catches of the species reach this level without research.
    int catches = 0;
    int researchCost = 0;
};

/// A rod of any location: the player needs the stars, and pays either price for it.
struct Rod {
    int stars = 0;
    int maxPower = 0;
    /// Times the location's worth.
    int bucks = 0;
    int gold = 0;
};

/// The town's buildings by their wire names, in the order of the client's list.
inline constexpr const char* townBuildings[] = {"fish_lab",   "fish_tank", "home",
                                                "restaurant", "sawmill",   "wood_storage"};

/// One level of one building of the town; buildings.tsv explains each column.
struct BuildingLevel {
    std::string building;
    int level = 0;
    int makes = 0;
    int holds = 0;
    int vipOdds = 0;
    /// Seconds between collects; 0 for the two that only hold.
    int every = 0;
    int stars = 0;
    /// What reaching this level from the one below takes.
    int upgradeTime = 0;
    int bucks = 0;
    int wood = 0;
    /// Other buildings' levels, or "stars".
    std::vector<Goods> needs;
    /// Empty when no catch is needed.
    std::string fish;
};

/// A layer of the town's fog, from 1.
struct FogLayer {
    std::vector<std::string> reveals;
    /// A goal of stars, a price, and pearls.
    Goods options[3];
};

/// How hard the fish of one rank fight; fights.tsv explains each.
struct FightRank {
    double firstRodStrain = 0;
    double lastRodStrain = 0;
    double tiring = 1;
};

struct ShopOffer {
    std::string name;
    int amount = 0;
    /// 0 when it is sold for gold only.
    int bucks = 0;
    int gold = 0;
    /// Baits only: one bite in so many is the legendary fish.
    int legendaryOdds = 0;
};

struct DealOffer {
    std::string name;
    std::vector<Goods> goods;
    int gold = 0;
};

/// A stretch of days that comes back every week.
struct Weekly {
    /// 0 is Monday; days begin at midnight UTC.
    int firstDay = 0;
    int days = 0;
};

struct PackOffer {
    std::string type;
    std::string id;
    std::string size;
    std::vector<Goods> goods;
    /// Starter and location packs count their days from the player's arrival instead.
    Weekly when;
};

struct SaleOffer {
    std::string type;
    int percentExtra = 0;
    Weekly when;
};

/// What the sandbox store sells: gold, or any pack of one size.
struct Product {
    std::string id;
    std::string price;
    int gold = 0;
    int percentExtra = 0;
};

struct Starter {
    std::string name;
    std::vector<Goods> goods;
    /// The history that the player has with every ordinary fish.
    int catches = 0;
    int stars = 0;
    int fogLayer = 0;
    int townLevel = 1;
    /// Amount 0 when none waits.
    Goods orderReward;
    /// Orders collected at the restaurant.
    int orders = 0;
};

/// The single figures; tuning.tsv explains each.
struct Tuning {
    double biteChance, sureBites, favouriteBaitPull, weightBoosterLift, speedBoosterFactor;
    double minDelay, maxDelay, minHp, maxHp, starsOverPower;
    double legendaryOpensAt, legendaryFirstLevel, bucksPerCatch, bucksPerStar;
    double welcomeBait, rescueBait, bucksPerGold, crystalsPerGold, woodPerGold;
    double woodShopFogLayer, renamePearls, avatars, shortestName, longestName;
    double onlineMinutes, codeMinutes, resendSeconds, codeFailures, codeLockMinutes;
    double feedbackLetters, logLetters, pushTokenLetters;
    double tankStarShare, starBarPerFish, starsPerStarBar;
};

/// How the restaurant's guests order; orders.tsv explains each.
struct OrderTuning {
    int normalSlots, vipSlots, lockedSlots, lockedRestaurant;
    double oneSpeciesChance;
    int lowFewest, lowMost, middleFewest, middleMost, highFewest, highMost;
    int bucksBase, bucksPerRank, bucksRound;
    int vipLowestRank, vipHighestRank, vipFewest, vipMost, vipGoldExtra;
    int refill, vipRefill, rejectRefill, dailyDeliveries, firstReward, freePearlAfter;
};

struct MachinePrize {
    /// Won by a player's first spin of all.
    bool first = false;
    int gold = 0;
    double percent = 0;
};

/// What the places from one to another of a daily competition win.
struct PlaceReward {
    int firstPlace = 0;
    int lastPlace = 0;
    std::vector<Goods> goods;
};

/// An invented angler, met in rankings, competitions and duels.
struct Rival {
    std::string name;
    std::string country;
    int avatar = 1;
    int stars = 0;
};

/// Seconds, drawn between the two.
struct Span {
    double least = 0;
    double most = 0;
};

/// How duels go; duels.tsv explains each.
struct DuelTuning {
    int unlockStars, freeDuels, freeDuelEvery, goldPrice, searchWait, restoredSearchWait;
    int chooseFish, buyBait, loadLocation, fishing, baitDurability;
    int loseBucks, drawBucks, bucksPerStar, mostBucks, premiumWins, rivalsNear;
    Span rivalPick, rivalReady, rivalLoad, rivalAttempt;
    double rivalEscape;
    int rivalLegendaryOdds, rivalChatGap;
    double rivalAnswer;
};

/// One stop of a reward reel. "bait_location" is the bait of the player's own location.
struct ReelPrize {
    Goods goods;
    double weight = 0;
};

/// The tables from which the server decides everything.
struct Catalogue {
    /// Throws std::runtime_error when a table is missing or wrong.
    explicit Catalogue(const std::string& folder);

    std::vector<Place> places;
    /// Level 1 first, as with the rods.
    std::vector<FishLevel> levels;
    std::vector<Rod> rods;
    /// Rank 1 first.
    std::vector<FightRank> fights;
    std::vector<ShopOffer> shop;
    std::vector<DealOffer> deals;
    std::vector<PackOffer> packs;
    std::vector<SaleOffer> sales;
    std::vector<Product> products;
    std::vector<Starter> starters;
    /// Each building's levels from 1, building by building.
    std::vector<BuildingLevel> buildings;
    /// Layer 1 first.
    std::vector<FogLayer> fog;
    Tuning tuning;
    OrderTuning orders;
    std::vector<MachinePrize> machine;
    std::vector<PlaceReward> placeRewards;
    /// The best first.
    std::vector<Rival> rivals;
    DuelTuning duels;
    std::vector<ReelPrize> duelReel;
    std::vector<ReelPrize> premiumReel;

    /// Null when the building has no such level.
    const BuildingLevel* Building(const std::string& name, int level) const;

private:
    void ReadTown(const std::string& folder);
};

/// The entry of that name, or null.
template <class Entry>
const Entry* Named(const std::vector<Entry>& entries, const std::string& name) {
    for (const Entry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace brinvale::devserver
