#pragma once

#include <string>
#include <vector>

#include "model/wire.h"

namespace brinvale {

struct FishTankFish {
    WIRE(std::string, fish_name);
    WIRE(int, amount);
    WIRE(int, bucks_reward);  /// For one fish.
};

struct FishForSale {
    std::string fish_name;
    int amount = 0;
};

/// The fish in the tank, and what the last sale brought.
struct SOFishTankInfo {
    std::vector<FishTankFish> fishes;
    /// 0 to 100, towards the next star.
    int stars_progress = 0;
    int bucks_reward = 0;
    int stars_reward = 0;
};

}  // namespace brinvale
