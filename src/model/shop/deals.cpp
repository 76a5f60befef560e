/*
 * Stores deals and sales together with the dates worked out from their countdowns.
 */
#include "model/shop/deals.h"

namespace brinvale {

namespace {

// Works on its own copy, so the stored deal is replaced whole, with its date already set.
Deal Dated(Deal deal, const WallClock& clock) {
    deal.next_deal_date = SecondsFromNow(clock, deal.next_deal);
    return deal;
}

}  // namespace

void SODeals::SetDailyDeal(Deal deal, const WallClock& clock) {
    DailyDeal = Dated(std::move(deal), clock);
}

void SODeals::SetFreeDeal(Deal deal, const WallClock& clock) {
    FreeDeal = Dated(std::move(deal), clock);
}

// Leaves `saleIsActive` alone, so a new sale does not change that flag.
void SOSale::SetSale(const Sale& sale, const WallClock& clock) {
    StartsIn = sale.starts_in;
    EndsIn = sale.ends_in;
    SaleType = sale.sale_type;
    PctExtra = sale.pct_extra;
    saleStartsInDate = SecondsFromNow(clock, sale.starts_in);
    saleEndsInDate = SecondsFromNow(clock, sale.ends_in);
}

}  // namespace brinvale
