#pragma once

#include <string>

#include "model/dates.h"
#include "model/duels/spin_reward.h"
#include "model/wire.h"

namespace brinvale {

struct DuelsInfo {
    WIRE(int, free);
    WIRE(int, next);  /// Seconds until the next free duel.
};

/// The player's free duels.
struct SODuels : DuelsInfo {
    void SetDuelsInfo(const DuelsInfo& info, const WallClock& clock) {
        DuelsInfo::operator=(info);
        nextFreeDuelDate = SecondsFromNow(clock, next);
    }

    DateTime nextFreeDuelDate;
};

/// What the player's last catch meant for the duel.
struct FishCatchDuel {
    WIRE(std::string, duel_status);  /// "duel_fish" when it counted, else "regular_fish".
    WIRE(int, duel_last_record);
    WIRE(int, your_stars_1);
    WIRE(int, your_stars_2);
};
using SOPlayerDuelCatch = FishCatchDuel;

struct OpponentCatch {
    WIRE(std::string, name);
    WIRE(bool, is_legendary);
    WIRE(int, stars);
};

struct OpponentUpdateDuel {
    WIRE(OpponentCatch, opponent_catch);
    WIRE(int, opponent_stars_1);
    WIRE(int, opponent_stars_2);
};

struct SOOpponentDuelCatch {
    void SetOpponentDuel(const OpponentUpdateDuel& update) {
        *this = {update.opponent_catch, update.opponent_stars_1, update.opponent_stars_2};
    }

    OpponentCatch lastOpponentCatch;
    int opponent_stars_1 = 0;
    int opponent_stars_2 = 0;
};

/// The last chat message of each side.
struct SOChatMessages {
    std::string playerMessage;
    std::string opponentMessage;
    /// The opponent's messages in a row since the player last wrote.
    int toleranceCounter = 0;
};

struct PremiumSpinPrepareResponse {
    WIRE(std::string, spin);  /// "target_not_reached", "available" or "already_collected".
    WIRE(int, progress);
    WIRE(int, target);
    WIRE(int, time_left);  /// Seconds to reach the target.
    WIRE(int, next_day);   /// Seconds until the next period.
};

/// The spin that is earned by winning duels.
struct SOPremiumSpinStatus : PremiumSpinPrepareResponse, SpinReward {
    void SetPremiumSpinStatus(const PremiumSpinPrepareResponse& status, const WallClock& clock) {
        PremiumSpinPrepareResponse::operator=(status);
        timeleft_date = SecondsFromNow(clock, time_left);
        next_day_date = SecondsFromNow(clock, next_day);
    }

    DateTime timeleft_date;
    DateTime next_day_date;
};

}  // namespace brinvale
