/*
 * Keeps the record of the current duel in step with the messages about it. A found or active duel
 * overwrites the identity fields without comparing ids, while phase updates and results are taken
 * only when their id matches the stored one. TakeIfSent keeps a stored text when a message brings
 * an empty one. Clear empties the id, after which the next result is adopted whichever duel it
 * names.
 */
#include "model/duels/duel_found.h"

namespace brinvale {

namespace {

void TakeIfSent(std::string& stored, const std::string& sent) {
    if (!sent.empty()) stored = sent;
}

}  // namespace

void SODuelFound::SetIdentity(const DuelFoundResponse& found) {
    duel_id = found.duel_id;
    location = found.location;
    phase = found.phase;
    opponent_username = found.opponent;
    opponent_avatar = found.opponent_avatar;
    opponent_stars = found.opponent_stars;
}

void SODuelFound::SetDuelFoundInfo(const DuelFoundResponse& found) {
    SetIdentity(found);
    fishes_to_choose_from = found.fishes;
    timer = found.timer;
}

void SODuelFound::SetDuelActive(const DuelActiveResponse& active, const WallClock& clock) {
    asyncStatus = AsyncDuelMessage::duel_active;
    // Has to come before the phase tests below, which read the phase that this stores.
    SetIdentity(active);
    SetTimer(active.timer, clock);
    TakeIfSent(your_fish, active.your_fish);
    TakeIfSent(opponent_fish, active.opponent_fish);
    if (phase == DuelPhase::chooseFish) fishes_to_choose_from = active.fishes;

    // From the bait purchase on, each phase knows all that the one before it knew.
    const bool fishing = phase == DuelPhase::fishing;
    // Fishing runs all three blocks below, loadLocation the first two, buyBait only the first.
    // There the fish are assigned outright, so an empty name replaces a stored one, unlike with
    // TakeIfSent above.
    const bool loading = fishing || phase == DuelPhase::loadLocation;
    if (loading || phase == DuelPhase::buyBait) {
        your_fish = active.your_fish;
        opponent_fish = active.opponent_fish;
        your_bait = active.your_bait;
        opponent_bait = active.opponent_bait;
    }
    if (loading) {
        selected_bait = active.selected_bait;
        your_country = active.your_country;
        opponent_country = active.opponent_country;
    }
    if (fishing) {
        your_stars_1 = active.your_stars_1;
        your_stars_2 = active.your_stars_2;
        opponent_stars_1 = active.opponent_stars_1;
        opponent_stars_2 = active.opponent_stars_2;
        equipment = active.equipment;
    }
}

bool SODuelFound::UpdateDuelPhase(const DuelPhaseUpdateResponse& update, const WallClock& clock) {
    if (update.duel_id != duel_id) return false;
    phase = update.phase;
    // The name decides for the whole record: without it, the stored bait keeps its amount too.
    if (!update.your_bait.bait_name.empty()) your_bait = update.your_bait;
    if (!update.opponent_bait.bait_name.empty()) opponent_bait = update.opponent_bait;
    TakeIfSent(location, update.location);
    TakeIfSent(your_country, update.your_country);
    TakeIfSent(opponent_country, update.opponent_country);
    TakeIfSent(selected_bait, update.selected_bait);
    if (update.equipment) equipment = update.equipment;
    SetTimer(update.timer, clock);
    return true;
}

bool SODuelFound::SetDuelFinished(const DuelFinishedResponse& result) {
    // Once the id is adopted, the comparison below holds. If "a" is stored and the result is for
    // "b", nothing is written before the return.
    if (duel_id.empty()) {
        duel_id = result.duel_id;
        location = result.location;
    }
    if (result.duel_id != duel_id) return false;
    asyncStatus = AsyncDuelMessage::duel_finished;
    opponent_username = result.opponent;
    opponent_avatar = result.opponent_avatar;
    your_final_score = result.your_score;
    opponent_final_score = result.opponent_score;
    your_result = result.your_result;
    your_prize_type = result.your_prize_type;
    your_prize_amount = result.your_prize_amount;
    duel_end_type = result.duel_end_type;
    return true;
}

void SODuelFound::SetTimer(int seconds, const WallClock& clock) {
    timer = seconds;
    timerDate = SecondsFromNow(clock, seconds);
}

void SODuelFound::Clear() {
    // The closing screens still show the opponent's picture and the clock. The two bait records
    // stay with their counts; only their names go.
    SODuelFound cleared;
    // Whatever is not copied into `cleared` goes back to its default, `timer` to -1 for one, so a
    // new field is wiped unless it is added here.
    cleared.opponent_avatar = opponent_avatar;
    cleared.timerDate = timerDate;
    cleared.your_bait = your_bait;
    cleared.opponent_bait = opponent_bait;
    cleared.your_bait.bait_name.clear();
    cleared.opponent_bait.bait_name.clear();
    *this = std::move(cleared);
}

Bait SODuelFound::SelectedDuelBait() const {
    // `your_bait` is tried first: if both records hold the selected bait, with amounts 3 and 5,
    // the result is 3. A bait on neither record comes back with -1.
    for (const DuelBait* offer : {&your_bait, &opponent_bait}) {
        if (offer->bait_name == selected_bait) return {selected_bait, offer->bait_amount};
    }
    return {selected_bait, -1};
}

}  // namespace brinvale
