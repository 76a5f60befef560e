#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/town/equipment.h"
#include "model/wire.h"

namespace brinvale {

/// The phases of a duel, in order, as the server names them.
namespace DuelPhase {
inline constexpr std::string_view chooseFish = "choose_fish";
inline constexpr std::string_view buyBait = "buy_bait";
inline constexpr std::string_view loadLocation = "load_location";
inline constexpr std::string_view fishing = "fishing";
}  // namespace DuelPhase

/// A fish that can be chosen for the duel, and how much of its bait the player owns.
struct DuelFish {
    WIRE(std::string, fish_name);
    WIRE(std::string, bait_name);
    WIRE(int, bait_amount);
};

/// The offer of a duel fish's bait.
struct DuelBait {
    WIRE(std::string, bait_name);
    WIRE(int, durability);
    WIRE(int, bucks);  /// 0 or less: not sold for bucks.
    WIRE(int, gold);
    WIRE(int, bait_amount);
};

struct DuelFoundResponse {
    WIRE(std::string, duel_id);
    WIRE(std::string, location);
    WIRE(std::string, phase);
    WIRE(std::vector<DuelFish>, fishes);
    WIRE(std::string, opponent);
    WIRE(std::string, opponent_avatar);
    WIRE(int, opponent_stars);
    WIRE(int, timer);
};

/// What the server adds to a duel as its phases go by.
struct DuelSetUp {
    WIRE(DuelBait, your_bait);
    WIRE(DuelBait, opponent_bait);
    WIRE(std::string, selected_bait);
    WIRE(std::string, your_country);
    WIRE(std::string, opponent_country);
    WIRE(std::optional<Equipment>, equipment);
};

struct DuelPhaseUpdateResponse : DuelSetUp {
    WIRE_BASE(DuelSetUp);
    WIRE(std::string, duel_id);
    WIRE(std::string, phase);
    WIRE(std::string, location);
    WIRE(int, timer);
};

/// The whole state of a running duel, pushed to a player who signs in during it.
struct DuelActiveResponse : DuelFoundResponse, DuelSetUp {
    WIRE_BASE(DuelFoundResponse);
    WIRE_BASE(DuelSetUp);
    WIRE(std::string, your_fish);
    WIRE(std::string, opponent_fish);
    WIRE(int, your_stars_1);
    WIRE(int, your_stars_2);
    WIRE(int, opponent_stars_1);
    WIRE(int, opponent_stars_2);
};

struct DuelFinishedResponse {
    WIRE(std::string, duel_id);
    WIRE(std::string, location);
    WIRE(std::string, opponent);
    WIRE(std::string, opponent_avatar);
    WIRE(int, your_score);
    WIRE(int, opponent_score);
    WIRE(std::string, your_result);
    WIRE(std::string, your_prize_type);
    WIRE(int, your_prize_amount);
    WIRE(std::string, duel_end_type);
};

}  // namespace brinvale
