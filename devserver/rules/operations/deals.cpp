/*
 * Picks the day's offer for each named deal and sells it at most once per UTC day. Showing and
 * buying both go through DealOfToday, so they agree on the goods, the price and whether the deal
 * is still open. The day of the last purchase, kept per deal name on the player, is what closes
 * it.
 */
#include "rules/operations/operations.h"

#include <fmt/chrono.h>

namespace brinvale::devserver {
namespace {

/// What a deal holds for this player at this moment.
struct CurrentDeal {
    std::vector<Goods> goods;
    int gold = 0;
    bool available = false;
};

CurrentDeal DealOfToday(const Turn& turn, const std::string& name) {
    std::vector<DealOffer> rota = turn.tables.deals;
    std::erase_if(rota, [&](const DealOffer& deal) { return deal.name != name; });
    Require(!rota.empty(), "unknown_offer");

    const int64_t today = turn.now / secondsPerDay;
    const auto last = turn.player.dealDays.find(name);
    const bool taken = last != turn.player.dealDays.end() && last->second == today;
    // The offers of one name take turns by day: with 3 of them, day 20000 shows the one at index
    // 2. The filter keeps the table's order, so reordering the table changes the rota.
    const DealOffer& deal = rota[today % rota.size()];
    return {.goods = turn.Localised(deal.goods), .gold = deal.gold, .available = !taken};
}

}  // namespace

Json Deals(const Turn& turn) {
    Json deals;
    for (const char* name : {"daily_deal", "free_deal"}) {
        const CurrentDeal deal = DealOfToday(turn, name);
        deals[name] = {
            {"deal_date", fmt::format("{:%F}", fmt::gmtime(turn.now))},
            {"available", deal.available},
            {"contents", Contents(deal.goods)},
            {"gold", deal.gold},
            {"next_deal", secondsPerDay - turn.now % secondsPerDay},
            {"skip_ad", false},
        };
    }
    return deals;
}

// A name without offers is refused as unknown before anything is taken.
Json ShopBuyDeal(Turn& turn) {
    const std::string& name = turn.request.Text("deal_name");
    CurrentDeal deal = DealOfToday(turn, name);
    Require(deal.available, "deal_not_available");

    turn.Take("gold", deal.gold);
    turn.Give(deal.goods);
    turn.player.dealDays[name] = turn.now / secondsPerDay;

    // The reply lists the same goods, with the player's new totals.
    for (Goods& entry : deal.goods) entry.amount = turn.player.Count(entry.name);
    Json reply = Contents(deal.goods);
    reply.update(turn.Counts({"gold", "crystals", "bucks"}));
    return reply;
}

}  // namespace brinvale::devserver
