/*
 * Lists what the shop sells and carries out its purchases. A purchase finds its offer in the
 * tables or among the baits on sale, or, for wood, works it out from the room left in the storage;
 * then it takes the price, gives the goods and replies with the new balances. Prices are looked up
 * or reckoned again at that moment, so what an earlier listing showed does not decide what is
 * charged. The exchange is the one operation that also asks the client to name the price.
 */
#include "rules/operations/operations.h"
#include "rules/operations/town.h"

#include <cmath>
#include <optional>

namespace brinvale::devserver {
namespace {

// Bounds each amount that a request may name, in a currency purchase and in each part of an
// exchange.
constexpr int largestAmount = 1'000'000;

// Rounds up, so that a started gold piece is paid in full: at 100 per gold, 100 costs 1, 101 costs
// 2 and 0 costs nothing.
int GoldFor(int amount, double amountPerGold) {
    return std::ceil(amount / amountPerGold);
}

/// Tops the store up by half its capacity, or fills it. A full store gets no offer.
ShopOffer WoodOffer(const Turn& turn, const std::string& variant) {
    Require(variant == "half" || variant == "full", "unknown_offer");
    const int capacity = WoodCapacity(turn);
    // A balance above the capacity counts as no room, not as a negative amount.
    const int room = std::max(0, capacity - turn.player.Count("wood"));
    // With a capacity of 100 and 30 wood, "half" offers 50 and "full" 70. With 80 wood both offer
    // 20, since half the capacity would not fit.
    const int amount = variant == "half" ? std::min(room, capacity / 2) : room;
    const int gold = GoldFor(amount, turn.tables.tuning.woodPerGold);
    return {.name = "wood", .amount = amount, .gold = gold};
}

void BuyForGold(Turn& turn, const ShopOffer& offer) {
    // The price goes first: if Take throws, nothing has been given.
    turn.Take("gold", offer.gold);
    turn.Give(offer.name, offer.amount);
}

/// The request names the offer by its amount.
Json BuyCurrency(Turn& turn, const char* currency) {
    // The currency's name is also the request's key. The amount must equal that of a listed offer;
    // there is no price for amounts in between.
    const int amount = turn.request.Int(currency, 1, largestAmount);
    const auto offer = std::ranges::find_if(turn.tables.shop, [&](const ShopOffer& candidate) {
        return candidate.name == currency && candidate.amount == amount;
    });
    Require(offer != turn.tables.shop.end(), "unknown_offer");
    BuyForGold(turn, *offer);
    return {{"stats", turn.Counts({currency, "gold"})}};
}

/// Sold here, or at any location the player may go to: with replies slow, the shop can still
/// show the one the player has just left.
std::optional<ShopOffer> BaitOnSale(const Turn& turn, const std::string& name) {
    // The current place is searched first, so its own offer wins when several places sell a bait
    // of the same name.
    std::vector<const Place*> places = {&turn.Here()};
    for (const Place& place : turn.tables.places) {
        if (turn.IsUnlocked(place)) places.push_back(&place);
    }
    for (const Place* place : places) {
        // The list lasts for one pass of the loop and the pointer found points into it, so the
        // offer is returned as a copy.
        const std::vector<ShopOffer> baits = turn.BaitsOf(*place);
        if (const ShopOffer* bait = Named(baits, name)) return *bait;
    }
    return std::nullopt;
}

}  // namespace

Json ShopItems(Turn& turn) {
    // The reply starts as the deals, and the shop's sections are added to the same object.
    Json items = Deals(turn);
    for (const ShopOffer& bait : turn.LocalBaits()) {
        items["bait"].push_back({
            {"bait_name", bait.name},
            {"location", turn.Here().name},
            {"durability", bait.amount},
            {"legendary_chance", bait.legendaryOdds},
            {"bucks", bait.bucks},
            {"gold", bait.gold},
        });
    }
    for (const ShopOffer& offer : turn.tables.shop) {
        // The offer's name serves as the section and as the key of its amount. Offers that are
        // neither these currencies nor boosters are left out of the listing.
        if (offer.name == "bucks" || offer.name == "crystals") {
            items[offer.name].push_back({{offer.name, offer.amount}, {"gold", offer.gold}});
        } else if (offer.name.starts_with("booster_")) {
            items["boosters"].push_back(
                {{"booster_name", offer.name}, {"durability", offer.amount}, {"gold", offer.gold}});
        }
    }
    const int wood = turn.player.Count("wood");
    for (const char* variant : {"half", "full"}) {
        const ShopOffer offer = WoodOffer(turn, variant);
        // A "to" of 0 tells that nothing is on offer. With 30 wood of 100, "half" goes from 30 to
        // 80; with 100 of 100 it shows 0, at 0 gold.
        items["wood"][variant] = {{"from", wood},
                                  {"to", offer.amount > 0 ? wood + offer.amount : 0},
                                  {"gold", offer.gold}};
    }
    return items;
}

Json ShopBuyBait(Turn& turn) {
    const std::optional<ShopOffer> bait = BaitOnSale(turn, turn.request.Text("bait_name"));
    Require(bait.has_value(), "unknown_offer");
    const std::string& currency = turn.request.Text("currency");
    // A bait with a bucks price of 0 is not sold for bucks.
    Require(currency == "gold" || (currency == "bucks" && bait->bucks > 0), "wrong_currency");

    turn.Take(currency, currency == "gold" ? bait->gold : bait->bucks);
    turn.Give(bait->name, bait->amount);
    // Counted after the bait is given, so it includes those just bought.
    const Json bought = {{"bait_left", turn.player.Count(bait->name)},
                         {"is_selected", bait->name == turn.player.selectedBait}};
    return {{"bait", bought}, {"stats", turn.Counts({"bucks", "gold"})}};
}

Json ShopBuyBucks(Turn& turn) {
    return BuyCurrency(turn, "bucks");
}

Json ShopBuyCrystals(Turn& turn) {
    return BuyCurrency(turn, "crystals");
}

Json ShopBuyBooster(Turn& turn) {
    const ShopOffer* offer = Named(turn.tables.shop, turn.request.Text("booster_name"));
    // The same table holds the currency offers too; the prefix keeps them from being bought as
    // boosters.
    Require(offer && offer->name.starts_with("booster_"), "unknown_offer");
    BuyForGold(turn, *offer);
    return {{"boosters", turn.Boosters()}, {"stats", turn.Counts({"gold"})}};
}

Json ShopBuyWood(Turn& turn) {
    // The lock is checked here and not in the listing, which shows the wood offers on any fog
    // layer.
    Require(turn.player.fogLayer >= turn.tables.tuning.woodShopFogLayer, "wood_shop_locked");
    const ShopOffer offer = WoodOffer(turn, turn.request.Text("variant"));
    // The shop's offer may be older than a collect that filled the storage: nothing is sold.
    if (offer.amount > 0) BuyForGold(turn, offer);
    return {{"stats", turn.Counts({"wood", "gold"})}};
}

/// Without "gold" it only quotes the price; with it, it buys at that price.
Json CurrencyExchange(Turn& turn) {
    const Tuning& tuning = turn.tables.tuning;
    std::vector<Goods> missing;
    int price = 0;
    // Each currency is rounded up by itself: at 100 per gold, 150 bucks and 150 crystals cost 2 +
    // 2 = 4 gold, not 3.
    for (const auto& [currency, rate] : {std::pair{"bucks", tuning.bucksPerGold},
                                         {"crystals", tuning.crystalsPerGold},
                                         {"wood", tuning.woodPerGold}}) {
        if (!turn.request.Has(currency)) continue;
        missing.push_back({currency, turn.request.Int(currency, 0, largestAmount)});
        price += GoldFor(missing.back().amount, rate);
    }
    // Refuses a request that names no currency or asks 0 of each.
    Require(price > 0, "nothing_to_exchange");
    if (!turn.request.Has("gold")) return {{"gold_price", price}};

    // The price is reckoned anew from the amounts, and the client's figure only confirms it. It
    // must match as text, so a quote made at other rates is refused when the price differs.
    Require(turn.request.Text("gold") == std::to_string(price), "wrong_price");
    turn.Take("gold", price);
    turn.Give(missing);
    return turn.Counts({"bucks", "crystals", "wood", "gold"});
}

}  // namespace brinvale::devserver
