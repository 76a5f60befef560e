#pragma once

#include <string>

#include "model/wire.h"

namespace brinvale {

/// Where a reward reel stopped.
struct SpinPrize {
    WIRE(std::string, prize_type);  /// "bucks", "gold", "crystals", "booster" or "bait".
    WIRE(int, prize_amount);
    WIRE(std::string, booster_name);
    WIRE(std::string, bait_name);
};

/// The last prize of a reel: the duel's own, or the premium spin's.
struct SpinReward {
    void SetSpinReward(const SpinPrize& prize) {
        spin_reward_prize_type = prize.prize_type;
        spin_reward_prize_amount = prize.prize_amount;
        if (prize.prize_type == "booster") spin_reward_booster_name = prize.booster_name;
        if (prize.prize_type == "bait") spin_reward_bait_name = prize.bait_name;
    }

    std::string spin_reward_prize_type;
    int spin_reward_prize_amount = 0;
    std::string spin_reward_booster_name;
    std::string spin_reward_bait_name;
};

}  // namespace brinvale
