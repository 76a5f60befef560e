/*
 * Asks the server once the first frame has ended, then turns the seconds in townTimer into a
 * countdown or directly into the mark.
 */
#include "town/timer/town_timer.h"

#include "engine/core/scene_object.h"
#include "server/operations/town.h"

namespace brinvale {

void TownTimer::OnCreate() {
    config.exclamationMark.SetActive(false);
    StartRoutine(AskAfterFirstFrame());
}

Routine TownTimer::AskAfterFirstFrame() {
    co_await EndOfFrame();
    CallServer();
}

void TownTimer::CallServer() {
    config.server.UserFishing();
}

// A positive value starts the countdown, zero shows the mark at once and a negative value hides
// it.
void TownTimer::ShowIconOrStartTimer() {
    const int seconds = config.townTimer.Value;
    if (seconds > 0) {
        mustTick = true;
    } else if (seconds == 0) {
        config.exclamationMark.SetActive(true);
    } else {
        config.exclamationMark.SetActive(false);
    }
}

void TownTimer::Tick() {
    if (mustTick) IconCountdown();
}

// From 3, the mark appears on the third tick.
void TownTimer::IconCountdown() {
    // Counted down without telling anyone: only the mark shows it.
    if (--config.townTimer.Value != 0) return;
    mustTick = false;
    config.exclamationMark.SetActive(true);
}

}  // namespace brinvale
