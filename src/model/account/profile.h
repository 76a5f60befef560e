#pragma once

#include <string>

#include "model/wire.h"

namespace brinvale {

struct ProfileInfo {
    WIRE(std::string, username);
    WIRE(bool, is_self);
    WIRE(bool, is_online);
    WIRE(std::string, country);
    WIRE(int, avatar);
    WIRE(int, total_stars);
    WIRE(int, species_caught);
    WIRE(int, species_max);
    WIRE(int, fish_caught);
    WIRE(int, fish_caught_legendary);
    WIRE(float, fish_max_weight);  /// Kilograms.
    WIRE(int, duel_played);
    WIRE(float, duel_win_rate);  /// Percent.
    WIRE(int, competitions_won);
    WIRE(int, restaurant_orders);
};

/// The profile asked for last, the player's own or another's.
struct SOProfile {
    ProfileInfo Info;
};

}  // namespace brinvale
