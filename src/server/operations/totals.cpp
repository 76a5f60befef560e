#include "server/operations/totals.h"

#include "model/currencies/currencies_data.h"
#include "services/analytics_manager.h"
#include "services/first_time.h"

namespace brinvale {

void SetTotal(CurrenciesData& balances, Currencies currency, Total total) {
    if (total < 0) return;
    SetInstantTotal(balances, currency, total);
    const auto amount = static_cast<unsigned>(total);
    switch (currency) {
        case Currencies::FishBuck: return balances.playerBucks.SetValue(amount);
        case Currencies::ResearchCrystal: return balances.playerCrystals.SetValue(amount);
        case Currencies::LegendaryPearl: return balances.playerPearls.SetValue(amount);
        case Currencies::Star: return balances.playerStars.SetValue(amount);
        case Currencies::FishGold: return balances.playerGold.SetValue(amount);
        case Currencies::Wood: return balances.playerWood.SetValue(static_cast<int>(total));
    }
}

void SetInstantTotal(CurrenciesData& balances, Currencies currency, Total total) {
    if (total < 0) return;
    const auto amount = static_cast<unsigned>(total);
    switch (currency) {
        case Currencies::FishBuck: return balances.instantPlayerBucks.SetValue(amount);
        case Currencies::ResearchCrystal: return balances.instantPlayerCrystals.SetValue(amount);
        case Currencies::LegendaryPearl: return;
        case Currencies::Star: return balances.instantPlayerStars.SetValue(amount);
        case Currencies::FishGold: return balances.instantPlayerGold.SetValue(amount);
        case Currencies::Wood: return balances.instantPlayerWood.SetValue(static_cast<int>(total));
    }
}

void CheckStarsAmountEvents(const CurrenciesData& balances, Preferences& preferences) {
    const unsigned stars = balances.instantPlayerStars.Value;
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
