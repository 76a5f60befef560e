/*
 * Writes the time left each second until the end date, then shows "0s" and runs the callback. The
 * time is taken from the wall clock at each update, so a late tick doesn't move the end.
 */
#include "shop/offers/date_time_countdown_displayer.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "shop/offers/offer_window.h"

namespace brinvale {

DateTimeCountdownDisplayer::DateTimeCountdownDisplayer(Config config)
    : config(config), text(Object().Get<Text>()) {}

void DateTimeCountdownDisplayer::StartCounter(int seconds, EndOfCountdownCallback callback) {
    // Stored before the start, because zero seconds can end the countdown within the call below.
    endCallback = std::move(callback);
    StartRemainingTimeCountdown(SecondsFromNow(GetEngine().device.wallClock, seconds));
}

void DateTimeCountdownDisplayer::StartRemainingTimeCountdown(DateTime end) {
    endDate = end;
    CancelAllCalls();
    CallEvery(1, 1, [this] { UpdateRemainingTime(); });
    // The first update follows the timer's start, so a date already past cancels that timer too.
    UpdateRemainingTime();
}

void DateTimeCountdownDisplayer::UpdateRemainingTime() {
    const WallClock& clock = GetEngine().device.wallClock;
    if (clock.UtcNow() < endDate) {
        const TimeSpanFormater formater(config.languageDefinition);
        const int left = WholeSecondsUntil(clock, endDate);
        const TimeSpan span{std::chrono::seconds(left)};
        return text.SetText(config.units ? formater.ShortFormat(span, config.format, *config.units)
                                         : formater.DinamicFormatFromSeconds(left, config.format));
    }
    text.SetText("0s");
    CancelAllCalls();
    if (endCallback) endCallback();
}

}  // namespace brinvale
