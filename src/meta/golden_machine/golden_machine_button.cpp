/*
 * Switches the main interface's machine button between its ready look and a countdown. The seconds
 * left live in the shared goldenMachineStatus.timer, which Tick() lowers and the pop-up also reads
 * before it opens. SetButtonElements() starts each countdown and stores its end as a date in the
 * preferences, from which OnAppRegainFoucs() works out the time left after a pause.
 */
#include "meta/golden_machine/golden_machine_button.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/dates.h"
#include "model/meta/meta_data.h"

namespace brinvale {

void GoldenMachine_MainUI_Button::SetButtonElements() {
    mustTick = false;
    const int timer = config.data.meta.goldenMachineStatus.timer;
    const bool ready = timer <= 0;
    config.readyRibbon.SetActive(ready);
    config.readyIcon.SetActive(ready);
    config.notReadyRibbon.SetActive(!ready);
    config.notReadyIcon.SetActive(!ready);
    if (ready) return;
    // Stored as a moment, not as a number of seconds left, so that time spent away from the game
    // still counts.
    const DateTime readyAt = SecondsFromNow(GetEngine().device.wallClock, timer);
    const auto ticks = std::chrono::duration_cast<std::chrono::seconds>(readyAt.time_since_epoch());
    Prefs().SetString(readyDatePreference, std::to_string(ticks.count()));
    ShowTime();
    mustTick = true;
}

void GoldenMachine_MainUI_Button::ShowTime() {
    config.timeText.SetText(StringsFormater::ToUpper(
        TimeSpanFormater(config.data.foundation.language)
            .DinamicFormatFromSeconds(std::max(config.data.meta.goldenMachineStatus.timer, 0))));
}

void GoldenMachine_MainUI_Button::Tick() {
    if (mustTick) SetTimeLeftText();
}

void GoldenMachine_MainUI_Button::SetTimeLeftText() {
    // A reference, so the decrement changes the shared data and not a copy.
    int& timer = config.data.meta.goldenMachineStatus.timer;
    --timer;
    ShowTime();
    if (timer <= 0) SetButtonElements();
}

void GoldenMachine_MainUI_Button::OnAppRegainFoucs() {
    // A countdown writes this key when it starts, so without it there is none to resume.
    if (!Prefs().HasKey(readyDatePreference)) return;
    const std::string stored = Prefs().GetString(readyDatePreference);
    long long seconds = 0;
    const auto [end, error] =
        std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
    // An unreadable date says nothing: the countdown goes on as it was.
    if (error != std::errc{} || end != stored.data() + stored.size()) {
        mustTick = true;
        return;
    }
    const DateTime readyAt{std::chrono::seconds(seconds)};
    // With 90 seconds left, a minute away leaves 30, while two minutes away give -30. Ticking is
    // switched on in both cases: the next Tick() finds the negative value and SetButtonElements()
    // shows the button as ready.
    config.data.meta.goldenMachineStatus.timer =
        static_cast<int>(std::floor(SecondsUntil(GetEngine().device.wallClock, readyAt)));
    mustTick = true;
}

}  // namespace brinvale
