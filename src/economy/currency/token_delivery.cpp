/*
 * Keeps a flag for each currency from the launch of its tokens until the first landing, an
 * explicit settle or the scene's end, whichever comes first; that moment brings the counter up to
 * date.
 */
#include "economy/currency/token_delivery.h"

namespace brinvale {
namespace {

constexpr Currencies deliverable[] = {Currencies::FishBuck, Currencies::ResearchCrystal,
                                      Currencies::Star, Currencies::FishGold, Currencies::Wood};

}  // namespace

TokenDelivery::TokenDelivery(Config config) : config(config) {
    for (const Currencies currency : deliverable) {
        config.flying.onArrived[currency].Add(*this, [this, currency] { Arrived(currency); });
    }
}

void TokenDelivery::Award(Currencies currency, Total total, SceneObject& origin, int amount) {
    config.balances.SetInstantTotal(currency, total);
    Deliver(currency, origin, amount);
}

void TokenDelivery::Spend(Currencies currency, Total total) {
    config.balances.SetTotal(currency, total);
}

void TokenDelivery::Deliver(Currencies currency, SceneObject& origin, int amount) {
    awaited[currency] = true;
    // An amount of 0 still sends one token, since the counter waits for a landing, and 12 sends
    // five.
    config.flying.FlyCurrencyFrom(currency, std::clamp(amount, 1, mostTokens), origin);
}

void TokenDelivery::Settle(Currencies currency) {
    awaited[currency] = false;
    config.balances.Settle(currency);
}

void TokenDelivery::Arrived(Currencies currency) {
    // The first token to land clears the flag, so later ones stop here, as do tokens still flying
    // after an explicit Settle.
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
