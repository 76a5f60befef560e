#pragma once

#include <string_view>

namespace brinvale {

enum class Currencies { FishBuck, ResearchCrystal, LegendaryPearl, Star, FishGold, Wood };

/// What the server calls a currency.
constexpr std::string_view WireName(Currencies currency) {
    constexpr std::string_view names[] = {"bucks", "crystals", "pearls", "stars", "gold", "wood"};
    return names[static_cast<int>(currency)];
}

/// How much of a currency the player lacks for a purchase.
struct MissingCurrency {
    Currencies currency = Currencies::FishBuck;
    int amount = 0;
};

}  // namespace brinvale
