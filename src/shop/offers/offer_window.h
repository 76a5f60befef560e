#pragma once

#include <algorithm>
#include <climits>

#include "model/dates.h"

namespace brinvale {

/// Packs and sales are counted down only once their next change is within ten hours.
inline constexpr int offerCountWindow = 36000;

inline int WholeSecondsUntil(const WallClock& clock, DateTime date) {
    return static_cast<int>(std::clamp<double>(SecondsUntil(clock, date), INT_MIN, INT_MAX));
}

}  // namespace brinvale
