#pragma once

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/currencies/currencies.h"

namespace brinvale {

/// The player's balances. An instant twin holds the server's total at once; its counter is what
/// the status bar shows, and may wait for flying tokens to arrive.
struct CurrenciesData {
    UintVariable playerBucks;
    UintVariable instantPlayerBucks;
    UintVariable playerGold;
    UintVariable instantPlayerGold;
    UintVariable playerCrystals;
    UintVariable instantPlayerCrystals;
    UintVariable playerStars;
    UintVariable instantPlayerStars;
    UintVariable playerPearls;
    IntVariable playerWood;
    IntVariable instantPlayerWood;

    IntVariable calculatedGoldPrice;
    GameEvent onCurrencyExchangeResponseReceived;
    GameEvent onCurrencyExchangeConfirmationReceived;
};

}  // namespace brinvale
