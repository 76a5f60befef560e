#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/dates.h"
#include "model/duels/duel_records.h"
#include "model/duels/spin_reward.h"
#include "model/fishing/bait.h"

namespace brinvale {

/// What the server has pushed about a duel that was not started in this run.
enum class AsyncDuelMessage { none, search_active, duel_active, duel_finished };

/// The current duel.
struct SODuelFound : SpinReward {
    void SetDuelFoundInfo(const DuelFoundResponse& found);
    void SetDuelActive(const DuelActiveResponse& active, const WallClock& clock);
    /// False, with nothing changed, for another duel.
    bool UpdateDuelPhase(const DuelPhaseUpdateResponse& update, const WallClock& clock);
    /// False, with nothing changed, for another duel. With none stored, the result is adopted.
    bool SetDuelFinished(const DuelFinishedResponse& result);
    void SetTimer(int seconds, const WallClock& clock);
    void Clear();

    /// The bait that the server has put in the player's hand.
    Bait SelectedDuelBait() const;

    AsyncDuelMessage asyncStatus = AsyncDuelMessage::none;
    std::string duel_id;
    std::string location;
    std::string phase;
    int timer = -1;
    DateTime timerDate;

    std::string opponent_username;
    std::string opponent_avatar;
    int opponent_stars = 0;
    std::string your_country;
    std::string opponent_country;

    std::vector<DuelFish> fishes_to_choose_from;
    std::string your_fish;
    std::string opponent_fish;
    DuelBait your_bait;
    DuelBait opponent_bait;
    std::string selected_bait;
    std::optional<Equipment> equipment;

    int your_stars_1 = 0;
    int your_stars_2 = 0;
    int opponent_stars_1 = 0;
    int opponent_stars_2 = 0;

    int your_final_score = 0;
    int opponent_final_score = 0;
    /// "win", "lose" or "draw".
    std::string your_result;
    /// "bucks" or "spin".
    std::string your_prize_type;
    int your_prize_amount = 0;
    std::string duel_end_type;

private:
    void SetIdentity(const DuelFoundResponse& found);
};

}  // namespace brinvale
