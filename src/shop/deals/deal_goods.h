#pragma once

#include "engine/graphics/color.h"
#include "model/currencies/currencies.h"

#include <optional>
#include <string>
#include <vector>

namespace brinvale {

class LanguageDictionaryDefinition;
struct PackContent;

/// One good of a deal, as its panel shows it.
struct DealGood {
    std::string sprite;
    Color backdrop;
    std::string amount;
    std::string description;
    /// With `count`, for goods whose tokens fly.
    std::optional<Currencies> currency;
    int count = 0;
};

/// Bucks, crystals, boosters and baits, in that order.
std::vector<DealGood> GoodsOfDailyDeal(const PackContent& contents,
                                       const LanguageDictionaryDefinition& language);
/// The first of baits, boosters, gold, crystals and bucks. Its description includes its amount.
std::optional<DealGood> GoodOfFreeDeal(const PackContent& contents,
                                       const LanguageDictionaryDefinition& language);

}  // namespace brinvale
