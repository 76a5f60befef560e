/*
 * Decides after each catch whether to ask for a rating, and guides the player through the answer.
 * CheckIfHasToPopUp keeps its counter and dates in the device's preferences and merely requests a
 * turn; the window opens later through OpenAskForAReview. The star buttons note what should follow
 * and close the window, and the feedback box or the store dialog opens after the closing
 * animation. A stored mark, set by the store dialog or by received feedback, stops further
 * requests.
 */
#include "account/review/ask_for_a_review_pop_up.h"

#include "account/device_dates.h"
#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/device/shell.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "model/account/account_data.h"
#include "server/operations/account.h"
#include "services/analytics_manager.h"

namespace brinvale {
namespace {

// A missing date counts as zero days, the same as one just written, so the caller has to check for
// the date first.
double DaysSince(const Preferences& preferences, const char* key, DateTime now) {
    const std::optional<double> hours = HoursSince(preferences, key, now);
    return hours ? *hours / 24 : 0;
}

}  // namespace

DateTime AskForAReviewPopUp::LocalNow() const {
    return GetEngine().device.wallClock.LocalNow();
}

void AskForAReviewPopUp::CheckIfHasToPopUp() {
    Preferences& preferences = GetEngine().device.preferences;
    const char* counterKey = FISHES_CAUGHT_COUNTER_TO_REVIEW_PLAYER_PREF_KEY;
    // Each catch is counted and saved before any of the checks, so catches made during a waiting
    // period count towards the ten.
    const int count = preferences.HasKey(counterKey) ? preferences.GetInt(counterKey) + 1 : 1;
    preferences.SetInt(counterKey, count);
    preferences.Save();

    const DateTime now = LocalNow();
    // With no first activity on record, the day's wait counts as met.
    const std::optional<double> sinceFirst =
        HoursSince(preferences, PLAYER_FIRST_ACTIVITY_REGISTERED_PLAYER_PREF_KEY, now);
    // Whole days are compared: 23 hours round down to 0 and stop here, 24 hours make 1 and pass.
    if (sinceFirst && std::floor(*sinceFirst / 24) < DAYS_TO_WAIT_AFTER_FIRST_ACTIVITY) return;
    if (preferences.HasKey(PLAYER_ALREADY_RATE_GAME_PLAYER_PREF_KEY)) return;
    // A player who has never seen the window has no date and skips this wait. Otherwise 27.9 days
    // round down to 27 and are still too few.
    if (ReadDeviceDate(preferences, PLAYER_SAW_REVIEW_POPUP_PLAYER_PREF_KEY) &&
        std::floor(DaysSince(preferences, PLAYER_SAW_REVIEW_POPUP_PLAYER_PREF_KEY, now)) <
            DAYS_AFTER_LAST_TIME_PLAYER_SAW_REVIEW_POPUP) {
        return;
    }
    // The counter is not reset here. If the tenth catch gains 5 stars, the count stays at 10, and
    // the eleventh can ask as soon as it gains 20.
    if (count < FISHES_TO_CATCH_BEFORE_ASK_FOR_REVIEW || !config.starGain ||
        config.starGain() < STARS_OF_CAUGHT_TO_SHOW_ASK_REVIEW) {
        return;
    }
    preferences.SetInt(counterKey, 0);
    preferences.Save();
    if (config.openAskForAReviewRequest) config.openAskForAReviewRequest();
}

void AskForAReviewPopUp::OpenAskForAReview() {
    CallAfter(0.5f, &AskForAReviewPopUp::OpenPopUp);
}

void AskForAReviewPopUp::OpenPopUp() {
    Preferences& preferences = GetEngine().device.preferences;
    // The date is written when the window really opens, not when it is requested, so a request
    // that never gets its turn doesn't start the 28 days.
    WriteDeviceDate(preferences, PLAYER_SAW_REVIEW_POPUP_PLAYER_PREF_KEY, LocalNow());
    preferences.Save();
    // Clears a choice left from an earlier opening, so closing without an answer leads nowhere.
    openEnterFeedbackAfterClose = openNativeReviewDialogAfterClose = false;
    config.popUp.SetTouchBGDelegate([this] { ClosePopUp(); });
    config.popUp.Object().SetActive(true);
    config.popUp.PopUp();
}

void AskForAReviewPopUp::Stars14ButtonPressed() {
    openEnterFeedbackAfterClose = true;
    ClosePopUp();
}

void AskForAReviewPopUp::Stars5ButtonPressed() {
    AnalyticsManager::Log5StarsRatingEvent();
    openNativeReviewDialogAfterClose = true;
    ClosePopUp();
}

// Shared by the star buttons and a touch on the background. The closed callback runs at once,
// before the animation ends and before any window that follows.
void AskForAReviewPopUp::ClosePopUp() {
    if (config.askForAReviewPopUpClosed) config.askForAReviewPopUpClosed();
    // The flags are read and cleared now and passed by value, so the later callback doesn't depend
    // on the members. The store dialog wins if both are set.
    const bool native = std::exchange(openNativeReviewDialogAfterClose, false);
    const bool feedback = !native && std::exchange(openEnterFeedbackAfterClose, false);
    config.popUp.PopOut(true, nullptr, [this, native, feedback] {
        if (native) return OpenNativeReviewDialog();
        if (feedback) OpenFeedbackPopUp();
    });
}

void AskForAReviewPopUp::OpenFeedbackPopUp() {
    config.inputField.input.SetText("");
    // Translated at each opening, so the hint text follows the current language.
    config.inputField.placeholder.SetText(
        config.data.foundation.language.GetTranslation(DictionaryKeys::askforreview_improve_enter));
    config.feedbackInputPopUp.SetTouchBGDelegate([this] { CloseInputPopUp(); });
    config.feedbackInputPopUp.Object().SetActive(true);
    config.feedbackInputPopUp.PopUp();
}

void AskForAReviewPopUp::CloseInputPopUp() {
    config.feedbackInputPopUp.PopOut();
}

void AskForAReviewPopUp::SendFeedback() {
    const std::string text = config.inputField.input.GetText();
    // An empty text sends nothing and leaves the box open.
    if (text.empty()) return;
    config.server.PlayerFeedback(text);
    config.feedbackInputPopUp.PopOut();
}

void AskForAReviewPopUp::FeedbackReceived() {
    Preferences& preferences = GetEngine().device.preferences;
    // The mark is set on the server's reply and not on sending, so feedback that never arrives
    // doesn't end the requests.
    preferences.SetInt(PLAYER_ALREADY_RATE_GAME_PLAYER_PREF_KEY, 1);
    preferences.Save();
    config.data.foundation.simpleDialogData.SetOkDialog(
        DictionaryKeys::askforreview_received_title, DictionaryKeys::askforreview_received_message,
        {}, DictionaryKeys::askforreview_received_btn);
}

void AskForAReviewPopUp::OpenNativeReviewDialog() {
    Preferences& preferences = GetEngine().device.preferences;
    // Marked before the dialog shows, so rating now or declining both leave the player marked;
    // "later" takes the mark back.
    preferences.SetInt(PLAYER_ALREADY_RATE_GAME_PLAYER_PREF_KEY, 1);
    preferences.Save();
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    using enum DictionaryKeys;
    GetEngine().device.shell.ShowDialog({
        .title = language.GetTranslation(askforreview_native_android_title),
        .message = language.GetTranslation(askforreview_native_android_message),
        .buttons = {{language.GetTranslation(askforreview_native_android_rate_now),
                     [page = config.storePage] {
                         if (page) page();
                     }},
                    {language.GetTranslation(askforreview_native_android_later),
                     [self = Handle<AskForAReviewPopUp>(this)] {
                         // The dialog may outlive this component, hence the handle. The store
                         // button needs just its own copy of the page function.
                         if (!self.Get()) return;
                         Preferences& prefs = self.Get()->GetEngine().device.preferences;
                         // Without the mark the player can be asked again, and the new date
                         // restarts the 28 days.
                         prefs.DeleteKey(PLAYER_ALREADY_RATE_GAME_PLAYER_PREF_KEY);
                         WriteDeviceDate(prefs, PLAYER_SAW_REVIEW_POPUP_PLAYER_PREF_KEY,
                                         self.Get()->LocalNow());
                         prefs.Save();
                     }},
                    {language.GetTranslation(askforreview_native_android_no_thanks), {}}},
    });
}

}  // namespace brinvale
