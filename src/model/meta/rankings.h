#pragma once

#include <string>
#include <vector>

#include "model/wire.h"

namespace brinvale {

struct RankingRegister {
    WIRE(int, pos);  /// -1: no place.
    WIRE(std::string, username);
    WIRE(unsigned, stars);
    WIRE(bool, self);
};

/// The players with the most stars.
struct RankingsList {
    std::vector<RankingRegister> registers;
};

enum class RankingItemType { First, Second, Third, You, Normal };

struct FishRankingsItem {
    WIRE(int, pos);  /// -1: no place.
    WIRE(std::string, username);
    WIRE(std::string, country);
    WIRE(std::string, avatar);
    WIRE(int, stars);
    WIRE(float, weight);
    WIRE(bool, self);
};

/// The player's and the world's records for one fish. Weights are in kilograms.
struct FishInfoResponse {
    WIRE(std::string, location);
    WIRE(int, stars_record);
    WIRE(float, weight_record);
    WIRE(int, times_caught);
    WIRE(float, world_record);
    WIRE(std::string, world_record_username);
    WIRE(std::string, world_record_avatar);
};

/// The fish that the information pop-up shows.
struct SOFishInfo : FishInfoResponse {
    void SetFishInfo(const FishInfoResponse& info) { FishInfoResponse::operator=(info); }

    /// Written by the screen that opens the pop-up.
    std::string fish_name;
    std::vector<FishRankingsItem> rankings;
};

}  // namespace brinvale
