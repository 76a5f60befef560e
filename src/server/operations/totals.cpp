/*
 * Logs star milestones to analytics and turns a payment currency into its wire name.
 */
#include "server/operations/totals.h"

#include "model/currencies/currencies_data.h"
#include "services/analytics_manager.h"
#include "services/first_time.h"

namespace brinvale {

void CheckStarsAmountEvents(const CurrenciesData& balances, Preferences& preferences) {
    const unsigned stars = balances.instantPlayerStars.Value;
    // The range is tested first, so FirstTimeOnDevice is asked only about the milestone in reach:
    // a jump from 40 to 120 stars logs the 100 event alone.
    if (stars >= 50 && stars < 100 && FirstTimeOnDevice(preferences, "Reach50Stars"))
        AnalyticsManager::LogReach50StarsEvent();
    if (stars >= 100 && stars <= 200 && FirstTimeOnDevice(preferences, "Reach100Stars"))
        AnalyticsManager::LogReach100StarsEvent();
}

std::string_view PaymentName(Currencies currency) {
    const bool payable = currency == Currencies::FishBuck || currency == Currencies::FishGold;
    return payable ? WireName(currency) : "";
}

}  // namespace brinvale
