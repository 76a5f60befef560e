#pragma once

#include <string>
#include <vector>

#include "model/dates.h"
#include "model/wire.h"

namespace brinvale {

struct CRIR_Currency {
    WIRE(int, amount);
    WIRE(std::string, type);
};

struct CRIR_Boosters {
    WIRE(std::string, booster_name);
    WIRE(int, durability);
};

/// Either part may be empty.
struct CompetitionReward {
    WIRE(CRIR_Currency, currency);
    WIRE(CRIR_Boosters, boosters);
};

struct CompetitionsRankingsItem {
    WIRE(int, pos);  /// -1: no place.
    WIRE(std::string, username);
    WIRE(std::string, country);
    WIRE(std::string, avatar);
    WIRE(int, score);
    WIRE(CompetitionReward, rewards);
    WIRE(bool, self);
};

/// The three target fish, the player's score for each, and everyone's places.
struct CompetitionStandings {
    WIRE(std::vector<std::string>, fishes);
    WIRE(std::vector<int>, your_score);
    WIRE(std::vector<CompetitionsRankingsItem>, rankings);
};

struct CompetitionsRankingsResponse : CompetitionStandings {
    WIRE_BASE(CompetitionStandings);
    WIRE(int, time_left);
};

struct CompetitionResultResponse : CompetitionStandings {
    WIRE_BASE(CompetitionStandings);
    WIRE(int, your_result);
    WIRE(CompetitionReward, your_reward);
};

/// The daily competition.
struct SOCurrentCompetition : CompetitionStandings {
    void SetCompetition(const CompetitionsRankingsResponse& competition, const WallClock& clock);
    void UpdatePosition(int newPosition);
    void SetResults(const CompetitionResultResponse& result);
    void ConfirmReward(const CompetitionReward& reward);
    void Clear();

    int time_left = 0;
    DateTime time_left_date;
    int your_result = 0;
    CompetitionReward your_reward;
    /// The player's place; 0: not taking part; -1: ended, with a result to claim.
    int competition_position = 0;
    /// Which way the last change of place went.
    bool increased = false;
    bool decreased = false;
};

}  // namespace brinvale
