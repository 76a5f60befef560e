#pragma once

#include <optional>
#include <string_view>

#include "foundations/language/dictionary_keys.h"
#include "foundations/sound/sfx_keys.h"
#include "model/currencies/currencies.h"

namespace brinvale {

/// What the game says and plays for a currency, in one row for each.
struct CurrencyFacts {
    /// For the crash reporter and the log.
    std::string_view name;
    /// Played as its tokens leave; pearls land silently.
    std::optional<SfxKeys> collectSound;
    /// How the exchange of missing currency names it; only what can be bought with gold has one.
    std::optional<DictionaryKeys> exchangeName;
};

inline const CurrencyFacts& FactsOf(Currencies currency) {
    using enum DictionaryKeys;
    using enum SfxKeys;
    static const PerCurrency<CurrencyFacts> facts{{{
        {"FishBuck", sfx_016_collect_bucks, shop_screen_bucks_subtitle},
        {"ResearchCrystal", sfx_014_collect_crystals, shop_screen_crystals_subtitle},
        {"LegendaryPearl", std::nullopt, std::nullopt},
        {"Star", sfx_013_collect_stars, std::nullopt},
        {"FishGold", sfx_015_collect_gold, std::nullopt},
        {"Wood", sfx_016_collect_bucks, shop_screen_wood_subtitle},
    }}};
    return facts[currency];
}

}  // namespace brinvale
