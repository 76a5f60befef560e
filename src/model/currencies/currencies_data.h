#pragma once

#include <cstdint>

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/currencies/currencies.h"

namespace brinvale {

/// Wide enough for the signed and the unsigned totals of replies. A negative one was not sent,
/// and changes nothing.
using Total = std::int64_t;

/// One currency's balance. The instant twin holds the server's total at once; the counter is what
/// the status bar shows, and may wait for flying tokens to arrive.
struct Balance {
    UintVariable counter;
    UintVariable instant;
};

/// The player's balances, one record for each currency.
struct CurrenciesData {
    Balance& operator[](Currencies currency) { return balances[currency]; }
    const Balance& operator[](Currencies currency) const { return balances[currency]; }

    /// For what is spent: the counter shows the new total at once.
    void SetTotal(Currencies currency, Total total);
    /// For what is earned: only the instant twin is set, and the counter follows the flying tokens.
    void SetInstantTotal(Currencies currency, Total total);
    /// Brings the counter up to its twin, once the tokens have landed or can no longer land.
    void Settle(Currencies currency);

    PerCurrency<Balance> balances;

    // The names that the views and the tests read.
    UintVariable& playerBucks = balances[Currencies::FishBuck].counter;
    UintVariable& instantPlayerBucks = balances[Currencies::FishBuck].instant;
    UintVariable& playerGold = balances[Currencies::FishGold].counter;
    UintVariable& instantPlayerGold = balances[Currencies::FishGold].instant;
    UintVariable& playerCrystals = balances[Currencies::ResearchCrystal].counter;
    UintVariable& instantPlayerCrystals = balances[Currencies::ResearchCrystal].instant;
    UintVariable& playerStars = balances[Currencies::Star].counter;
    UintVariable& instantPlayerStars = balances[Currencies::Star].instant;
    UintVariable& playerPearls = balances[Currencies::LegendaryPearl].counter;
    UintVariable& playerWood = balances[Currencies::Wood].counter;
    UintVariable& instantPlayerWood = balances[Currencies::Wood].instant;

    IntVariable calculatedGoldPrice;
    GameEvent onCurrencyExchangeResponseReceived;
    GameEvent onCurrencyExchangeConfirmationReceived;
};

}  // namespace brinvale
