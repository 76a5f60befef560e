#pragma once

#include <functional>

#include "account/account_needs.h"
#include "engine/core/component.h"
#include "engine/device/wall_clock.h"
#include "foundations/kit/controls.h"
#include "services/store_page/store_page.h"

namespace brinvale {

class AccountOperations;
class UIAnimations;

/// After a good catch by a player of a day or more, asks for a rating: fewer than five stars
/// opens a text box whose text the server keeps, five the native dialog that leads to the store.
class AskForAReviewPopUp : public Component {
public:
    static constexpr const char* PLAYER_SAW_REVIEW_POPUP_PLAYER_PREF_KEY =
        "last_time_player_saw_review_popup";
    static constexpr const char* PLAYER_ALREADY_RATE_GAME_PLAYER_PREF_KEY =
        "player_already_rate_game";
    static constexpr const char* PLAYER_FIRST_ACTIVITY_REGISTERED_PLAYER_PREF_KEY =
        "first_activity_registered";
    static constexpr int DAYS_TO_WAIT_AFTER_FIRST_ACTIVITY = 1;
    static constexpr int DAYS_AFTER_LAST_TIME_PLAYER_SAW_REVIEW_POPUP = 28;
    static constexpr int FISHES_TO_CATCH_BEFORE_ASK_FOR_REVIEW = 10;
    static constexpr long long STARS_OF_CAUGHT_TO_SHOW_ASK_REVIEW = 20;
    static constexpr const char* FISHES_CAUGHT_COUNTER_TO_REVIEW_PLAYER_PREF_KEY =
        "ask_review_fishes_caught";

    struct Config {
        AccountNeeds data;
        AccountOperations& server;
        UIAnimations& popUp;
        UIAnimations& feedbackInputPopUp;
        ui::TextFieldWidget inputField;
        /// The catch's new stars less their record, as a signed number.
        std::function<long long()> starGain;
        StorePage storePage;
        std::function<void()> openAskForAReviewRequest;
        std::function<void()> askForAReviewPopUpClosed;
    };
    explicit AskForAReviewPopUp(Config config) : config(std::move(config)) {}

    /// At every landed fish.
    void CheckIfHasToPopUp();
    /// On the mini tutorials' open event.
    void OpenAskForAReview();
    void Stars14ButtonPressed();
    void Stars5ButtonPressed();
    void ClosePopUp();
    void OpenFeedbackPopUp();
    void CloseInputPopUp();
    void SendFeedback();
    void OpenNativeReviewDialog();
    void FeedbackReceived();

private:
    void OpenPopUp();
    DateTime LocalNow() const;

    Config config;
    bool openEnterFeedbackAfterClose = false;
    bool openNativeReviewDialogAfterClose = false;
};

}  // namespace brinvale
