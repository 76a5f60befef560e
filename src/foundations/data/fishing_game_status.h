/*
 * Gives the three states of the fishing game as an enum and as text.
 */
#pragma once

#include "foundations/data/variable.h"

#include <string_view>

namespace brinvale {

enum class FishingGameStatus { Normal, Matchmaking, Duel };

using FishingGameStatusVariable = Variable<FishingGameStatus>;
using FishingGameStatusReference = Reference<FishingGameStatus>;

constexpr std::string_view NameOf(FishingGameStatus status) {
    // Indexed by the enumerator's value, so the order must match: Duel is 2, the third name.
    constexpr std::string_view names[] = {"Normal", "Matchmaking", "Duel"};
    return names[static_cast<int>(status)];
}

}  // namespace brinvale
