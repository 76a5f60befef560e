#pragma once

#include <cstdint>

namespace brinvale {

/// The currency totals of a reply. One that the reply leaves out stays negative, which tells its
/// reader to leave that counter alone.
struct PlayerStats {
    int bucks = -1;
    int gold = -1;
    int crystals = -1;
    int pearls = -1;
    int stars = -1;
    int wood = -1;
};

/// The totals that come with a catch.
struct Stats {
    std::uint32_t pearls = 0;
    std::uint32_t stars = 0;
};

}  // namespace brinvale
