#pragma once

#include <cstdint>
#include <string_view>

#include "model/currencies/currencies.h"

namespace brinvale {

class Preferences;
struct CurrenciesData;

/// Wide enough for the signed and the unsigned totals of replies. A negative one was not sent,
/// and changes nothing.
using Total = std::int64_t;

/// For what is spent: the status bar shows the new total at once.
void SetTotal(CurrenciesData& balances, Currencies currency, Total total);
/// For what is earned: only the instant twin is set, and the counter follows the flying tokens.
void SetInstantTotal(CurrenciesData& balances, Currencies currency, Total total);

/// Reports 50 and 100 stars, each once on a device.
void CheckStarsAmountEvents(const CurrenciesData& balances, Preferences& preferences);

/// How a request names the currency to pay with: empty for anything but bucks or gold.
std::string_view PaymentName(Currencies currency);

}  // namespace brinvale
