/*
 * Writes a new total to the instant twin, from which the counter is then copied when it settles.
 */
#include "model/currencies/currencies_data.h"

namespace brinvale {

void CurrenciesData::SetTotal(Currencies currency, Total total) {
    // Without this check a negative total would still settle the counter, ahead of tokens in
    // flight.
    if (total < 0) return;
    SetInstantTotal(currency, total);
    Settle(currency);
}

void CurrenciesData::SetInstantTotal(Currencies currency, Total total) {
    if (total < 0) return;
    balances[currency].instant.SetValue(static_cast<std::uint32_t>(total));
}

void CurrenciesData::Settle(Currencies currency) {
    Balance& balance = balances[currency];
    balance.counter.SetValue(balance.instant);
}

}  // namespace brinvale
