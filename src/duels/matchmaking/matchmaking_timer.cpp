/*
 * Counts whole seconds down and writes them in capitals. A repeating call steps the count and
 * cancels itself at zero.
 */
#include "duels/matchmaking/matchmaking_timer.h"

#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"

namespace brinvale {

// Restarts the one-second rhythm even if a countdown is running.
void MatchmakingRemainingSecondsTimer::SetTimeLeftAndStart(int seconds) {
    remainingTime = seconds;
    Start();
}

// While running, the new value is first seen at the next step, already one lower.
void MatchmakingRemainingSecondsTimer::JustSetTimeLeft(int seconds) {
    remainingTime = seconds;
    if (!isTicking) Start();
}

// So that the first second is not blank.
void MatchmakingRemainingSecondsTimer::Show() {
    if (remainingTime <= 0) return;
    config.remainingSecondsTxt.SetText(StringsFormater::ToUpper(
        TimeSpanFormater(config.language).DinamicFormatFromSeconds(remainingTime)));
}

// A step already running is replaced, never doubled.
void MatchmakingRemainingSecondsTimer::Start() {
    CancelCall(step);
    Show();
    isTicking = true;
    step = CallEvery(1, 1, [this] { Step(); });
}

// From 2 it writes 1, then 0, and stops. Started at 0, Show writes nothing and the first step
// reaches -1, so the old text stays and the countdown ends.
void MatchmakingRemainingSecondsTimer::Step() {
    --remainingTime;
    if (remainingTime >= 0) {
        config.remainingSecondsTxt.SetText(StringsFormater::ToUpper(
            TimeSpanFormater(config.language).DinamicFormatFromSeconds(remainingTime)));
    }
    if (remainingTime <= 0) StopTimer();
}

void MatchmakingRemainingSecondsTimer::StopTimer() {
    CancelCall(step);
    isTicking = false;
}

void MatchmakingRemainingSecondsTimer::HideTimerSecondsCounter() {
    config.remainingSecondsTxt.SetText("");
}

void MatchmakingRemainingSecondsTimer::SetDescription(DictionaryKeys key) {
    config.description.SetText(config.language.GetTranslation(key));
}

}  // namespace brinvale
