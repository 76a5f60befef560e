#include "rules/operations/operations.h"

#include <fmt/format.h>

#include <cmath>

namespace brinvale::devserver {
namespace {

/// The stretch of time in which something is offered.
struct OfferWindow {
    bool Holds(int64_t time) const { return start <= time && time < end; }

    int64_t start = 0;
    int64_t end = 0;
};

OfferWindow DaysFrom(int64_t start, int days) {
    return {start, start + days * secondsPerDay};
}

/// The one that runs now, or else the next.
OfferWindow Upcoming(const Weekly& when, int64_t now) {
    constexpr int64_t week = 7 * secondsPerDay;
    constexpr int64_t aMonday = -3 * secondsPerDay;
    const int64_t first = aMonday + (when.firstDay - 7) * secondsPerDay;
    const int64_t latest = now - (now - first) % week;
    const OfferWindow window = DaysFrom(latest, when.days);
    return window.Holds(now) ? window : DaysFrom(latest + week, when.days);
}

struct OpenPack {
    const PackOffer& offer;
    OfferWindow window;
    /// Tells this offer from the same pack at another place or in another week.
    std::string receipt;
};

std::optional<OpenPack> FindOpenPack(const Turn& turn, const std::string& type) {
    const Player& player = turn.player;
    for (const PackOffer& offer : turn.tables.packs) {
        if (offer.type != type) continue;

        OpenPack pack{offer, DaysFrom(player.registeredAt, offer.when.days), type};
        if (type == "location_pack") {
            const auto visit = player.firstVisits.find(player.location);
            if (visit == player.firstVisits.end()) continue;
            pack.window = DaysFrom(visit->second, offer.when.days);
            pack.receipt = fmt::format("{}:{}", type, player.location);
        } else if (type == "scheduled_pack") {
            pack.window = Upcoming(offer.when, turn.now);
            pack.receipt = fmt::format("{}:{}", type, pack.window.start);
        }
        if (pack.window.Holds(turn.now) && !player.boughtPacks.contains(pack.receipt)) return pack;
    }
    return std::nullopt;
}

OpenPack RequireOpenPack(const Turn& turn, const std::string& type) {
    const auto pack = FindOpenPack(turn, type);
    Require(pack.has_value(), "pack_not_available");
    return *pack;
}

const SaleOffer& NextSale(const Turn& turn) {
    return *std::ranges::min_element(turn.tables.sales, {}, [&](const SaleOffer& sale) {
        return Upcoming(sale.when, turn.now).start;
    });
}

/// Rounded as the gold store rounds the amount it shows.
int WithSaleExtra(const Turn& turn, int gold) {
    const SaleOffer& sale = NextSale(turn);
    if (!Upcoming(sale.when, turn.now).Holds(turn.now)) return gold;
    return gold + std::lrint(static_cast<float>(gold * sale.percentExtra) * 0.01f);
}

}  // namespace

Json PackStatus(const Turn& turn, const std::string& type) {
    const auto pack = FindOpenPack(turn, type);
    if (!pack) return {{"pack_id", ""}, {"total_time", -1}, {"appears_in", -1}, {"expires_in", -1}};
    return {{"pack_id", pack->offer.id},
            {"total_time", pack->window.end - pack->window.start},
            {"appears_in", 0},
            {"expires_in", pack->window.end - turn.now}};
}

Json SaleStatus(const Turn& turn) {
    const SaleOffer& sale = NextSale(turn);
    const OfferWindow window = Upcoming(sale.when, turn.now);
    return {{"starts_in", std::max<int64_t>(0, window.start - turn.now)},
            {"ends_in", window.end - turn.now},
            {"sale_type", sale.type},
            {"pct_extra", sale.percentExtra}};
}

Json PackContents(Turn& turn) {
    const PackOffer& offer = RequireOpenPack(turn, turn.request.Text("pack_type")).offer;
    const std::vector<Goods> goods = turn.Localised(offer.goods);
    Json order = Json::array();
    for (const Goods& entry : goods) order.push_back(entry.name);
    return {{"location", turn.Here().name},
            {"pack_size", offer.size},
            {"pack_id", offer.id},
            {"pack", Contents(goods)},
            {"pack_order", order}};
}

Json SandboxProducts(Turn& turn) {
    Json products;
    for (const Product& product : turn.tables.products) {
        if (product.gold == 0) {
            products["pack_prices"][product.id] = product.price;
            continue;
        }
        products["gold"].push_back({{"product_id", product.id},
                                    {"gold", product.gold},
                                    {"price", product.price},
                                    {"extra_value", product.percentExtra}});
    }
    return products;
}

/// Grants a gold product or an open pack, named by its type. No money is involved.
Json SandboxPurchase(Turn& turn) {
    const std::string& id = turn.request.Text("product_id");
    if (id.ends_with("_pack")) {
        const OpenPack pack = RequireOpenPack(turn, id);
        turn.Give(pack.offer.goods);
        turn.player.boughtPacks.insert(pack.receipt);
    } else {
        const auto product = std::ranges::find(turn.tables.products, id, &Product::id);
        Require(product != turn.tables.products.end() && product->gold > 0, "unknown_product");
        turn.Give("gold", WithSaleExtra(turn, product->gold));
    }
    return {{"purchase", "granted"}, {"product_id", id}};
}

}  // namespace brinvale::devserver
