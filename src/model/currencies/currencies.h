#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace brinvale {

enum class Currencies { FishBuck, ResearchCrystal, LegendaryPearl, Star, FishGold, Wood };

constexpr Currencies allCurrencies[] = {Currencies::FishBuck,       Currencies::ResearchCrystal,
                                        Currencies::LegendaryPearl, Currencies::Star,
                                        Currencies::FishGold,       Currencies::Wood};

/// What the server calls a currency.
constexpr std::string_view WireName(Currencies currency) {
    constexpr std::string_view names[] = {"bucks", "crystals", "pearls", "stars", "gold", "wood"};
    return names[static_cast<int>(currency)];
}

/// One value for each currency.
template <class T>
struct PerCurrency {
    T& operator[](Currencies currency) { return values[static_cast<std::size_t>(currency)]; }
    const T& operator[](Currencies currency) const {
        return values[static_cast<std::size_t>(currency)];
    }

    std::array<T, static_cast<std::size_t>(Currencies::Wood) + 1> values{};
};

/// How much of a currency the player lacks for a purchase.
struct MissingCurrency {
    Currencies currency = Currencies::FishBuck;
    int amount = 0;
};

}  // namespace brinvale
