#include "economy/currency/token_delivery.h"

#include "model/currencies/currencies_data.h"

namespace brinvale {
namespace {

constexpr Currencies deliverable[] = {Currencies::FishBuck, Currencies::ResearchCrystal,
                                      Currencies::FishGold, Currencies::Wood};

}  // namespace

TokenDelivery::TokenDelivery(CurrenciesData& balances) : balances(balances) {
    for (const Currencies currency : deliverable) {
        Flying3dManager::Instance->onArrived[currency].Add(*this,
                                                           [this, currency] { Arrived(currency); });
    }
}

void TokenDelivery::Deliver(Currencies currency, SceneObject& origin, int amount) {
    awaited[currency] = true;
    Flying3dManager::Instance->FlyCurrencyFrom(currency, std::clamp(amount, 1, mostTokens), origin);
}

void TokenDelivery::Settle(Currencies currency) {
    awaited[currency] = false;
    switch (currency) {
        case Currencies::FishBuck:
            return balances.playerBucks.SetValue(balances.instantPlayerBucks);
        case Currencies::ResearchCrystal:
            return balances.playerCrystals.SetValue(balances.instantPlayerCrystals);
        case Currencies::FishGold: return balances.playerGold.SetValue(balances.instantPlayerGold);
        case Currencies::Wood: return balances.playerWood.SetValue(balances.instantPlayerWood);
        default: return;
    }
}

void TokenDelivery::Arrived(Currencies currency) {
    if (!awaited[currency]) return;
    Settle(currency);
    onDelivered.Invoke(currency);
}

// Tokens that are in the air when the scene ends never land.
void TokenDelivery::OnDisable() {
    for (const Currencies currency : deliverable) {
        if (awaited[currency]) Settle(currency);
    }
}

}  // namespace brinvale
