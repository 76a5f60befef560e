/*
 * Keeps the daily competition's standings, the player's place and the claimable result in one
 * object.
 */
#include "model/meta/competition.h"

#include <algorithm>

namespace brinvale {

void SOCurrentCompetition::SetCompetition(const CompetitionsRankingsResponse& competition,
                                          const WallClock& clock) {
    CompetitionStandings::operator=(competition);
    time_left = competition.time_left;
    time_left_date = SecondsFromNow(clock, time_left);
    // Without an own row the place stays as it was. A `pos` of -1 becomes 0, because -1 here would
    // mean ended.
    const auto own = std::ranges::find_if(rankings, &CompetitionsRankingsItem::self);
    // A row without a place is a player yet to score, not an ended competition.
    if (own != rankings.end()) UpdatePosition(std::max(own->pos, 0));
}

// A smaller number is a better place: going from 5 to 3 sets `increased`. If either place is 0 or
// -1, both flags keep their values.
void SOCurrentCompetition::UpdatePosition(int newPosition) {
    if (newPosition > 0 && competition_position > 0) {
        increased = newPosition < competition_position;
        decreased = newPosition > competition_position;
    }
    competition_position = newPosition;
}

void SOCurrentCompetition::SetResults(const CompetitionResultResponse& result) {
    CompetitionStandings::operator=(result);
    your_result = result.your_result;
    your_reward = result.your_reward;
}

void SOCurrentCompetition::ConfirmReward(const CompetitionReward& reward) {
    your_reward = reward;
    competition_position = 0;
}

void SOCurrentCompetition::Clear() {
    // The end date is saved first because the reset wipes every field.
    const DateTime end = time_left_date;
    *this = {};
    time_left_date = end;
}

}  // namespace brinvale
