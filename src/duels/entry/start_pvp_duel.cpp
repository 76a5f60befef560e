/*
 * Runs the duel entry pop-up: it draws the free duels and the premium spin from the shared data,
 * counts down to the next of each, and starts a search. Requests go out to the server, and their
 * answers come back as events that redraw the part concerned. Both countdowns take their length
 * from the wall clock once and then lose one per tick; at the end they ask the server again and do
 * not decide themselves that something is ready. Whatever should open next is noted in a flag, and
 * `PopOut` runs it after the pop-up has closed.
 */
#include "duels/entry/start_pvp_duel.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "foundations/data/game_event.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/indicators.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duels_data.h"
#include "server/operations/duels.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

constexpr std::string_view MORE_DUELS_FORMAT =
    "<font=roboto-bold-black-outline><size=120%>{0}</size></font>";
constexpr std::string_view PREMIUM_SPIN_TIME_LEFT_FORMAT = "<color=#f4b201>{0}</color>";

// Rounds down, so 12.7 seconds give 12, and a moment just past gives -1. Callers can thus take 0
// or less as due.
int WholeSecondsTo(const WallClock& clock, DateTime end) {
    return static_cast<int>(std::floor(SecondsUntil(clock, end)));
}

}  // namespace

void StartPVPDuel::OnCreate() {
    config.frame.animations.settings.startHidden = true;
    config.frame.animations.SetTouchBGDelegate([this] { PopOut(); });
}

void StartPVPDuel::PopUp() {
    config.data.foundation.onPopUpOpened.Raise();
    // Forgets a choice from an earlier opening, which would otherwise open the store or the reel
    // when this one closes.
    shouldOpenGoldStoreAtClose = false;
    shouldPerformPremiumSpin = false;

    config.premiumSpin.nonActivePremiumSpin.SetActive(false);
    config.premiumSpin.activePremiumSpin.SetActive(false);
    config.buttons.loadingIcon.SetActive(true);
    config.server.PremiumSpinPrepare();
    config.frame.window.SetActive(true);

    const SODuels& duels = config.data.duels.playerFreeDuels;
    // A next duel whose time has come, with room for it, means that the stored count is out of
    // date. With 3 free duels and a date 10 seconds ago, the server is asked, and its answer draws
    // the part. With 5 of 5 the date does not matter and the stored data are drawn at once.
    const bool nextHasCome = SecondsUntil(GetEngine().device.wallClock, duels.nextFreeDuelDate) < 0;
    if (nextHasCome && duels.free <= MAX_FREE_DUELS - 1) {
        AskUserData();
    } else {
        DisplayInfo();
    }
    config.frame.animations.SetTouchBGDelegate([this] { PopOut(); });
    config.frame.animations.PopUp();
    open = true;
}

// Draws the free duels from the stored data and starts or stops their countdown. With 2 left the
// bar stands at 2 / 5 = 0.4 and the free button shows; with none the bar is empty, the count takes
// its warning colour and the gold button shows instead.
void StartPVPDuel::DisplayInfo() {
    const SODuels& duels = config.data.duels.playerFreeDuels;
    const auto& language = config.data.foundation.language;
    const bool none = duels.free <= 0;
    config.buttons.freeDuel.SetActive(!none);
    config.buttons.goldDuel.SetActive(none);
    config.buttons.duelPrice.SetText(NumberFormater::Format(EXTRA_DUEL_GOLD_PRICE));
    config.freeDuels.freeDuelsCounter.SetColor(none ? config.freeDuels.zeroFreeDuelsColor
                                                    : colors::white);
    config.freeDuels.progressBar.SetProgress(
        none ? 0 : static_cast<float>(duels.free) / MAX_FREE_DUELS);
    config.freeDuels.progressFillBar.SetActive(!none);
    config.freeDuels.freeDuelsCounter.SetText(
        language.Format(pvp_popup_free_duels_counter, duels.free, MAX_FREE_DUELS));

    // A full stock has nothing to wait for, and a date already past has nothing to count, so in
    // both cases the line is hidden and the ticking stops.
    const bool counting = duels.free <= MAX_FREE_DUELS - 1 &&
                          SecondsUntil(GetEngine().device.wallClock, duels.nextFreeDuelDate) > 0;
    config.freeDuels.nextFreeDuelIn.Object().SetActive(counting);
    if (counting) {
        StartNextFreeDuelIn();
    } else {
        more_free_duels_mustTick = false;
    }
}

void StartPVPDuel::StartNextFreeDuelIn() {
    const SODuels& duels = config.data.duels.playerFreeDuels;
    // One is added because `DecreaseInternalTimer` subtracts before it shows. With 90.4 seconds
    // left the counter starts at 91 and the first text says 90.
    freeDuels_internalDecreasingTime =
        WholeSecondsTo(GetEngine().device.wallClock, duels.nextFreeDuelDate) + 1;
    more_free_duels_mustTick = true;
    DecreaseInternalTimer();
}

// Nothing is added here, since `DecreasePremiumSpinTimer` shows the number before it subtracts. A
// date already past gives 0 or less and asks the server at once.
void StartPVPDuel::StartPremiumSpinTimeLeft() {
    premiumSpin_internalDecreasingTime =
        WholeSecondsTo(GetEngine().device.wallClock, dateToTakeInPremiumSpin);
    premium_spin_timer_mustTick = true;
    DecreasePremiumSpinTimer();
}

// Each counter loses one per call and is shown as seconds, so the countdowns are right as long as
// a tick is a second.
void StartPVPDuel::Tick() {
    if (more_free_duels_mustTick) DecreaseInternalTimer();
    if (premium_spin_timer_mustTick) DecreasePremiumSpinTimer();
}

// At 0 it shows 0 and stops: the user data that it asks for redraws the part.
void StartPVPDuel::DecreaseInternalTimer() {
    const auto& language = config.data.foundation.language;
    const int seconds = std::max(0, --freeDuels_internalDecreasingTime);
    const std::string time = TimeSpanFormater(language).DinamicFormatFromSeconds(seconds);
    config.freeDuels.nextFreeDuelIn.SetText(StringsFormater::ToUpper(
        language.Format(pvp_popup_next_free_duel, "<color=#f4b201>" + time + "</color>")));
    if (seconds == 0) {
        // Stopped before asking, so that an answer which starts a new countdown is not undone by
        // this line.
        more_free_duels_mustTick = false;
        AskUserData();
    }
}

// Unlike the other countdown it never shows 0: from 2 it shows 2, then 1, and the next tick asks
// for the new status.
void StartPVPDuel::DecreasePremiumSpinTimer() {
    if (premiumSpin_internalDecreasingTime <= 0) {
        premium_spin_timer_mustTick = false;
        AskPremiumSpinStatus();
        return;
    }
    const std::string time = TimeSpanFormater(config.data.foundation.language)
                                 .DinamicFormatFromSeconds(premiumSpin_internalDecreasingTime);
    config.premiumSpin.premiumSpinTimer.SetText(StringsFormater::ToUpper(
        Format(premiumSpinTimerFormat, Format(PREMIUM_SPIN_TIME_LEFT_FORMAT, time))));
    --premiumSpin_internalDecreasingTime;
}

void StartPVPDuel::AskPremiumSpinStatus() {
    config.premiumSpin.nonActivePremiumSpin.SetActive(false);
    config.premiumSpin.activePremiumSpin.SetActive(false);
    config.buttons.loadingIcon.SetActive(true);
    config.server.PremiumSpinPrepare();
}

void StartPVPDuel::AskUserData() {
    config.fetchUserData();
    waitingUserDataResponse = true;
}

// Shows the state that the server has sent. A status other than these three takes away the loading
// icon and changes nothing else.
void StartPVPDuel::SetPremiumSpinStatus() {
    const SOPremiumSpinStatus& status = config.data.duels.premiumSpinStatus;
    const auto& language = config.data.foundation.language;
    config.buttons.loadingIcon.SetActive(false);
    // Both waiting states differ just in text, format and date. The format and the date must be
    // stored before the countdown starts, because it writes its first text at once. The start
    // comes last because a date already past hides these parts again and asks anew.
    const auto waitFor = [&](std::string text, DictionaryKeys format, DateTime end) {
        config.premiumSpin.activePremiumSpin.SetActive(false);
        config.premiumSpin.nonActivePremiumSpin.SetActive(true);
        config.premiumSpin.premiumSpinTextStatus.SetText(text);
        premiumSpinTimerFormat = language.GetTranslation(format);
        dateToTakeInPremiumSpin = end;
        StartPremiumSpinTimeLeft();
    };
    if (status.spin == "target_not_reached") {
        // Tells how many wins are missing: a target of 5 with a progress of 2 gives 3.
        waitFor(language.Format(pvp_popup_premiumspin_win_more_duels,
                                Format(MORE_DUELS_FORMAT, status.target - status.progress)),
                pvp_popup_premiumspin_time_left, status.timeleft_date);
    } else if (status.spin == "already_collected") {
        waitFor(language.GetTranslation(pvp_popup_premiumspin_already_performed),
                pvp_popup_premiumspin_wait, status.next_day_date);
    } else if (status.spin == "available") {
        // A countdown left from an earlier status would otherwise run on and, at its end, hide the
        // spin to ask again.
        premium_spin_timer_mustTick = false;
        config.premiumSpin.nonActivePremiumSpin.SetActive(false);
        config.premiumSpin.activePremiumSpin.SetActive(true);
    }
}

// User data also come for other reasons, and they are ignored here until the pop-up has asked for
// some itself.
void StartPVPDuel::UpdateFreeDuelTimerWHenUserDataIsReceived() {
    if (waitingUserDataResponse) DisplayInfo();
}

void StartPVPDuel::OpenDuelsInfo() {
    config.data.foundation.simpleDialogData.SetOkDialog(pvp_info_title, pvp_info_desc, {},
                                                        SimpleDialog_OK);
}

bool StartPVPDuel::MaySearch() const {
    return config.data.foundation.fishingGameStatus.Value == FishingGameStatus::Normal;
}

// Does not look at the number of free duels; `DisplayInfo` hides the button when none is left. The
// pop-up closes even if no search was allowed.
void StartPVPDuel::FreeDuel() {
    if (MaySearch()) config.server.SearchDuel("free");
    PopOut();
}

// Gold is checked first: 49 leads to the store, 50 is enough to search. The price is not taken
// from the player's gold here.
void StartPVPDuel::ExtraDuel() {
    if (config.data.currencies.playerGold.Value < EXTRA_DUEL_GOLD_PRICE) {
        shouldOpenGoldStoreAtClose = true;
    } else if (MaySearch()) {
        config.server.SearchDuel("gold");
    }
    PopOut();
}

// Relies on the status having left normal play before the event arrives; otherwise the pop-up
// stays open.
void StartPVPDuel::DuelTookOver() {
    if (!MaySearch()) PopOut();
}

void StartPVPDuel::PerformPremiumSpin() {
    shouldPerformPremiumSpin = true;
    PopOut();
}

void StartPVPDuel::PopOut() {
    // Clearing `open` in the test makes a second call during the closing animation do nothing, so
    // one opening raises one closing event.
    if (!config.frame.window.IsActive() || !std::exchange(open, false)) return;
    more_free_duels_mustTick = false;
    config.data.foundation.onPopUpClosed.Raise();
    // Stays empty when no choice was made. The chosen callback goes to the animation, so that the
    // store or the reel waits until the pop-up is gone.
    std::function<void()> after;
    if (std::exchange(shouldOpenGoldStoreAtClose, false)) {
        after = config.openGoldStore;
    } else if (std::exchange(shouldPerformPremiumSpin, false)) {
        after = config.openPremiuMachine;
    }
    config.frame.animations.PopOut(true, nullptr, after);
}

void StartPVPDuel::PauseTimersDueLoseFocus() {
    more_free_duels_mustTick = false;
    premium_spin_timer_mustTick = false;
}

void StartPVPDuel::ResumeTimersDueRegainFocus() {
    // A pop-up that is not on screen must not start counting or ask the server when the app
    // returns.
    if (!config.frame.window.IsActiveInHierarchy()) return;
    StartPremiumSpinTimeLeft();
    DisplayInfo();
}

}  // namespace brinvale
