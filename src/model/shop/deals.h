/*
 * Describes the daily deal, the free deal and the gold sale, both as they arrive and as they are
 * kept. The setters take a clock because the wire carries seconds, while the stored state also
 * needs dates.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/dates.h"
#include "model/shop/packs.h"
#include "model/wire.h"

namespace brinvale {

enum class DealType { daily_deal, free_deal };

// Every value but `daily_deal` yields "free_deal", so a new enumerator needs its own branch here.
constexpr std::string_view WireName(DealType type) {
    return type == DealType::daily_deal ? "daily_deal" : "free_deal";
}

struct Deal {
    WIRE(std::string, deal_date);  /// Identifies the deal.
    WIRE(bool, available);
    WIRE(PackContent, contents);
    WIRE(int, gold);
    WIRE(int, next_deal);  /// Seconds.
    WIRE(bool, skip_ad);
    // Not a wire field: the `SODeals` setters fill it from `next_deal`.
    DateTime next_deal_date{};
};

struct SODeals {
    void SetDailyDeal(Deal deal, const WallClock& clock);
    void SetFreeDeal(Deal deal, const WallClock& clock);

    Deal DailyDeal;
    Deal FreeDeal;
};

/// A time of extra gold in the gold store.
struct Sale {
    WIRE(int, starts_in, -1);
    WIRE(int, ends_in, -1);
    WIRE(std::string, sale_type);  /// The dictionary key of its name.
    WIRE(int, pct_extra);
};

struct SOSale {
    void SetSale(const Sale& sale, const WallClock& clock);

    int StartsIn = -1;
    int EndsIn = -1;
    std::string SaleType;
    int PctExtra = 0;
    bool saleIsActive = false;
    DateTime saleStartsInDate;
    DateTime saleEndsInDate;
};

}  // namespace brinvale
