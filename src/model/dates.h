#pragma once

#include "engine/device/wall_clock.h"

namespace brinvale {

/// The end of a countdown. Every date in the game's data is made here and is in UTC, so that a
/// change of time zone moves none of them.
inline DateTime SecondsFromNow(const WallClock& clock, int seconds) {
    return clock.UtcNow() + std::chrono::seconds(seconds);
}

/// What is left of a countdown; negative once it has ended.
inline double SecondsUntil(const WallClock& clock, DateTime end) {
    return std::chrono::duration<double>(end - clock.UtcNow()).count();
}

}  // namespace brinvale
