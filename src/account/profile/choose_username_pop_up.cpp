/*
 * Counts catches until the invitation to choose a user name is due, then opens it through a
 * request callback. PopUp writes the key that ends the counting, so until it has run, each catch
 * from the third on asks again.
 */
#include "account/profile/choose_username_pop_up.h"

#include "account/profile/catch_counter.h"
#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "foundations/popups/ui_animations.h"
#include "model/account/account_data.h"

namespace brinvale {

void ChooseUsernamePopUp::CountFishCaughtToPopUp() {
    Preferences& preferences = GetEngine().device.preferences;
    // Players without a free name change, and those who have seen the pop-up, are no longer
    // counted.
    if (!config.data.account.playerSettings.UsernameFreeChange ||
        preferences.HasKey(CHOOSE_USERNAME_POPUP_SHOWN)) {
        return;
    }
    if (CountCatch(preferences, FISH_CAUGHT_COUNTER_PLAYER_PREF) >=
            MAX_FISH_CAUGHT_TO_SHOW_POP_UP &&
        config.openChooseUsernamePopUpRequest)
        config.openChooseUsernamePopUpRequest();
}

void ChooseUsernamePopUp::OpenChooseUsernamePopUp() {
    CallAfter(0.5f, &ChooseUsernamePopUp::PopUp);
}

void ChooseUsernamePopUp::PopUp() {
    Preferences& preferences = GetEngine().device.preferences;
    // Saved at opening, so the invitation counts as shown even if the player closes it without
    // choosing.
    preferences.SetInt(CHOOSE_USERNAME_POPUP_SHOWN, 1);
    preferences.Save();
    config.popUp.SetTouchBGDelegate([this] { CloseWindow(); });
    config.popUp.Object().SetActive(true);
    config.popUp.PopUp();
}

void ChooseUsernamePopUp::CloseWindow() {
    if (config.chooseUsernameWasClosed) config.chooseUsernameWasClosed();
    config.popUp.PopOut();
}

}  // namespace brinvale
