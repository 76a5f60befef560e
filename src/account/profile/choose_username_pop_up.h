#pragma once

#include <functional>

#include "account/account_needs.h"
#include "engine/core/component.h"

namespace brinvale {

class UIAnimations;

/// Invites a new player to choose a user name, from the third landed fish.
class ChooseUsernamePopUp : public Component {
public:
    static constexpr const char* FISH_CAUGHT_COUNTER_PLAYER_PREF = "username_fish_caught";
    static constexpr int MAX_FISH_CAUGHT_TO_SHOW_POP_UP = 3;
    static constexpr const char* CHOOSE_USERNAME_POPUP_SHOWN = "choose_username_popup_shown";

    struct Config {
        AccountNeeds data;
        UIAnimations& popUp;
        std::function<void()> openChooseUsernamePopUpRequest;
        std::function<void()> chooseUsernameWasClosed;
    };
    explicit ChooseUsernamePopUp(Config config) : config(std::move(config)) {}

    /// At every landed fish.
    void CountFishCaughtToPopUp();
    /// On the mini tutorials' open event.
    void OpenChooseUsernamePopUp();
    void PopUp();
    void CloseWindow();

private:
    Config config;
};

}  // namespace brinvale
