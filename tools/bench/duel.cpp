/*
 * Plays a duel by tapping the game's controls by name, waiting between taps for the state that the
 * next one needs. HookAFishInADuel ends at the bite and leaves the fight to the caller;
 * LeaveTheDuel takes over once the fight is done. The order of the steps is that of the game's
 * screens.
 */
#include "duel.h"

#include "driver/angling.h"
#include "driver/journey.h"
#include "model/game_data.h"

namespace brinvale::bench {
namespace {

FishingGameStatus Status(const Journey& journey) {
    return journey.Data().foundation.fishingGameStatus.Value;
}

}  // namespace

void HookAFishInADuel(Journey& journey) {
    const SODuelFound& duel = journey.Data().duels.duelFound;
    journey.Tap("DuelAndCast/Duel");
    journey.Reach("DuelEntry/Close");
    journey.WaitFor("the duel's entry", [&] { return journey.network.IsIdle(); });
    journey.Tap("DuelEntry/FreeDuel");
    // `duel` refers to the journey's live data, so the condition sees the id arrive while frames
    // run.
    journey.WaitFor("the opponent", [&] { return !duel.duel_id.empty(); });
    journey.Tap("FishOption0");
    journey.Tap("ImReady");
    journey.WaitFor(
        "the duel's fishing",
        [&] {
            return journey.IsPlaying() && Status(journey) == FishingGameStatus::Duel &&
                   duel.phase == "fishing";
        },
        60);
    journey.WaitFor("DuelTimer");
    // Rigged before the cast, whose bite is awaited below.
    journey.dice.Rig(devserver::Draw::Bite, 1);
    // In a duel Start stands alone.
    journey.Tap("MainButton");
    journey.WaitForText("MainButton", "Cast");
    Cast(journey);
    AwaitTheBite(journey);
}

void LeaveTheDuel(Journey& journey) {
    Proceed(journey);
    // It is offered in the duel's last minute and a half.
    journey.WaitFor("GiveUp", 180);
    journey.Tap("GiveUp");
    journey.Tap("SimpleDialog/Yes");
    journey.WaitFor("DuelResult");
    journey.Tap("EndDuel/Claim");
    // All three must hold, so that the caller does not go on while the end screen is still in
    // sight.
    journey.WaitFor("normal play", [&] {
        return journey.IsPlaying() && Status(journey) == FishingGameStatus::Normal &&
               !journey.Sees("EndDuel");
    });
    WaitUntilAtRest(journey);
}

}  // namespace brinvale::bench
