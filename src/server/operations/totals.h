#pragma once

#include <string_view>

#include "model/currencies/currencies_data.h"

namespace brinvale {

class Preferences;

/// Reports 50 and 100 stars, each once on a device.
void CheckStarsAmountEvents(const CurrenciesData& balances, Preferences& preferences);

/// How a request names the currency to pay with: empty for anything but bucks or gold.
std::string_view PaymentName(Currencies currency);

}  // namespace brinvale
