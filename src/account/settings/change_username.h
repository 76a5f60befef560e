#pragma once

#include <functional>
#include <string>

#include "account/account_needs.h"
#include "engine/core/component.h"
#include "foundations/kit/controls.h"

namespace brinvale {

class AccountOperations;

/// Lets the player pick a new user name: the first change is free, later ones cost pearls, which
/// the server takes. In the name prompt it is in pop-up mode.
class Settings_ChangeUsername : public Component {
public:
    static constexpr unsigned CHANGE_USER_NAME_PRICE = 3;
    static constexpr const char* CHOOSE_USERNAME_POPUP_SHOWN = "choose_username_popup_shown";

    struct Config {
        bool isPopUp = false;
        AccountNeeds data;
        AccountOperations& server;
        ui::TextFieldWidget field;
        /// Not in pop-up mode.
        SceneObject* freeChangeBtn = nullptr;
        SceneObject* pearlsChangeBtn = nullptr;
        Text* pearlsPrice = nullptr;
        /// In pop-up mode: the prompt closes on it.
        std::function<void()> onUsernameSuccessfullyChangedConfirmation;
    };
    explicit Settings_ChangeUsername(Config config) : config(std::move(config)) {}

    void DisplayData();
    void FreeChange();
    void ChargeChange();
    void InputFieldSelected();
    void InputFieldDeselect();
    void ResetPlaceholder();

    /// The server's answers.
    void ShowUsernameChangeConfirmation();
    void InvalidUserNameFromServer();
    void UsernameTaken();

private:
    void OnCreate() override;
    void ShowInvalidPopUp();
    void UsernameChangedConfirmation();
    void UseSuggestedUsername();
    void Send(const std::string& name);
    /// The name typed last, which the server's answer is about.
    std::string Typed() const;

    Config config;
    /// A name is sent, and its reply has not come.
    bool renaming = false;
};

/// The server's answers reach it while its field is in view.
void ListenToUsernameReplies(Settings_ChangeUsername& change, AccountData& account);

}  // namespace brinvale
