#pragma once

#include <functional>
#include <optional>
#include <string>

#include "account/account_needs.h"
#include "engine/device/wall_clock.h"
#include "foundations/data/game_event.h"
#include "foundations/kit/controls.h"
#include "foundations/popups/pop_up_helpers.h"

namespace brinvale {

class AccountOperations;
class SimpleDialogData;

enum class SecureAccountStep {
    Secure_enterEmail,
    Secure_verificationCode,
    Recover_enterEmail,
    Recover_verificationCode
};

/// Binds the account to an address, or recovers one bound earlier: the address, the mailed code,
/// and for a recovery a confirmation. The server judges; each verdict is a message dialog.
class SecureAccountPopUp : public InputPopUp {
public:
    struct Config {
        AccountNeeds data;
        AccountOperations& server;
        Text& title;
        Text& description;
        Text& panelTitle;
        Text& btnText;
        ui::TextFieldWidget input;
        /// The message dialog of its own.
        SimpleDialogData& dialogData;
    };
    SecureAccountPopUp(UIAnimations& dialogAnimations, Config config);

    void OpenSecureAccount();
    void OpenRecoverAccount();
    void ButtonClicked();

    void AccountSecureResponseSuccess();
    void AccountSecureResponseError(const std::string& word);
    void EnterCodeSuccess();
    void EnterCodeError(const std::string& word);
    void RecoverAccountSuccess();
    void RecoverAccountError(const std::string& word);
    void CodeRecoverAccountSuccess();
    void CodeRecoverAccountError(const std::string& word);

    void CloseDialog() override;
    SecureAccountStep Step() const { return currentStep; }

private:
    struct Verdict {
        DictionaryKeys title;
        std::string description;
        DictionaryKeys green;
        std::function<void()> greenAction;
        /// Reopens the pop-up when the dialog is closed without its green button; else that ends
        /// the flow.
        const GameEvent* reopen = nullptr;
        bool withRed = false;
    };

    void OnCreate() override;
    void SetPopUpInfo(SecureAccountStep step);
    void Open(SecureAccountStep codeStep, const char* sentAtKey, const char* emailKey,
              const char* wrongAtKey);
    /// Removes the lock once it has run out; true when the code may be sent.
    bool CodeLockFree(const char* wrongAtKey);
    void RememberTooManyFailures(const char* wrongAtKey);
    void CodeSent(SecureAccountStep codeStep, const char* sentAtKey, const char* emailKey,
                  const char* wrongAtKey);
    /// Closes the pop-up and shows the dialog after `delay` seconds.
    void ShowVerdict(float delay, Verdict verdict);
    void ShowInvalidEmail();
    void ShowEmailInUseSD();
    void ShowInvalidCode();
    void ShowTryAgainLater();
    void ShowAccountSecured();
    void ShowNoAccountFound();
    void ShowAreYouSure();
    void ConfirmUseMailInUse();
    void AreYouSureConfirmDelegate();
    void EndOfFlow();
    const GameEvent* ReopenAtThisStep() const;
    std::string Translate(DictionaryKeys key) const;
    std::string Typed() const;
    DateTime LocalNow() const;

    Config config;
    SecureAccountStep currentStep = SecureAccountStep::Secure_enterEmail;
    bool willOpenAgain = false;
    std::string enteredValidEmail;
    /// What the request in flight carried.
    std::string requestedEmail;
    std::string requestedCode;
    bool prewritedInput = false;
    bool buttonBlocked = false;
    /// Raised by a verdict dialog closed without reopening the pop-up.
    GameEvent flowEnded;
};

}  // namespace brinvale
