/*
 * Runs two parallel flows, securing an account and recovering one, through a single pop-up whose
 * texts change with the current step. A click sends the address or the code to the server and
 * blocks the button; the reply handlers unblock it and either move on to the code step or show a
 * verdict. A verdict closes the pop-up, waits briefly and opens a message dialog, whose closing
 * may raise the event that opens the pop-up again. Dates in the device preferences let an opening
 * resume at the code step and hold back code attempts after too many failures.
 */
#include "account/security/secure_account_pop_up.h"

#include "account/device_dates.h"
#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundations/data/listen.h"
#include "foundations/dialog/simple_dialog_data.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/string_validations.h"
#include "model/account/account_data.h"
#include "server/operations/account.h"

namespace brinvale {
namespace {

// Securing and recovering keep separate keys, so a pending code or a lock in one flow leaves the
// other alone. The text values are the names under which devices store the data; changing one
// loses track of what was saved under it.
constexpr const char* secureSentAt = "SecureValidEmailEnteredAt";
constexpr const char* secureEmail = "SecureEnteredEmail";
constexpr const char* secureWrongAt = "SecureCodeEnteredWrongAt";
constexpr const char* recoverSentAt = "RecoverValidEmailEnteredAt";
constexpr const char* recoverEmail = "RecoverEnteredEmail";
constexpr const char* recoverWrongAt = "RecoverCodeEnteredWrongAt";

/// How long the device remembers an accepted address, and locks the code step after too many
/// wrong codes.
constexpr double rememberHours = 1;
// The comparison is strict: 20 minutes after the lock was written is about 0.33 hours and still
// locked, while exactly 30 minutes is 0.5 and free.
constexpr double lockHours = 0.5;

bool IsSecuring(SecureAccountStep step) {
    return step == SecureAccountStep::Secure_enterEmail ||
           step == SecureAccountStep::Secure_verificationCode;
}

bool IsCodeStep(SecureAccountStep step) {
    return step == SecureAccountStep::Secure_verificationCode ||
           step == SecureAccountStep::Recover_verificationCode;
}

}  // namespace

SecureAccountPopUp::SecureAccountPopUp(UIAnimations& dialogAnimations, Config config)
    : InputPopUp(dialogAnimations), config(config) {}

void SecureAccountPopUp::OnCreate() {
    // The message dialog can only raise an event on closing, so EndOfFlow is reached through
    // flowEnded when a verdict has no event to reopen with.
    Listen(flowEnded, *this, &SecureAccountPopUp::EndOfFlow);
}

DateTime SecureAccountPopUp::LocalNow() const {
    return GetEngine().device.wallClock.LocalNow();
}

std::string SecureAccountPopUp::Translate(DictionaryKeys key) const {
    return config.data.foundation.language.GetTranslation(key);
}

std::string SecureAccountPopUp::Typed() const {
    return config.input.input.GetText();
}

void SecureAccountPopUp::OpenSecureAccount() {
    Open(SecureAccountStep::Secure_verificationCode, secureSentAt, secureEmail, secureWrongAt);
}

void SecureAccountPopUp::OpenRecoverAccount() {
    Open(SecureAccountStep::Recover_verificationCode, recoverSentAt, recoverEmail, recoverWrongAt);
}

// Callers pass the code step of their flow, and the stored date decides whether it is reached. An
// address accepted 0.4 hours ago resumes at the code step; one from 1.5 hours ago, or none at all,
// starts at the matching address step.
void SecureAccountPopUp::Open(SecureAccountStep codeStep, const char* sentAtKey,
                              const char* emailKey, const char* wrongAtKey) {
    // A lost reply or an unknown word must not keep the button dead for the rest of the run.
    buttonBlocked = false;
    willOpenAgain = false;
    // Drops the event left by an earlier verdict, so that closing the dialog later cannot reopen
    // or end this new run.
    config.dialogData.SetOnCloseDialogEvent(nullptr);
    Preferences& preferences = GetEngine().device.preferences;
    const std::optional<double> hours = HoursSince(preferences, sentAtKey, LocalNow());
    if (hours && *hours < rememberHours) {
        // The address is read back because verification sends it along with the code, and after a
        // restart the member is empty.
        enteredValidEmail = preferences.GetString(emailKey);
        currentStep = codeStep;
    } else {
        currentStep = codeStep == SecureAccountStep::Secure_verificationCode
                          ? SecureAccountStep::Secure_enterEmail
                          : SecureAccountStep::Recover_enterEmail;
        // Here a present date means the remembered address has lapsed, and its lock goes with it.
        // With no date the lock is left for CodeLockFree or CodeSent to remove.
        if (hours) preferences.DeleteKey(wrongAtKey);
    }
    SetPopUpInfo(currentStep);
    OpenPopUp();
}

void SecureAccountPopUp::SetPopUpInfo(SecureAccountStep step) {
    currentStep = step;
    // The exchange makes prewritedInput work once: the prefilled address survives this call, and
    // the next step starts with an empty field again.
    if (!std::exchange(prewritedInput, false)) config.input.input.SetText("");
    using enum DictionaryKeys;
    // The address is the player's own typing: it is shown as written, never as markup.
    const std::string mailText =
        Translate(settings_An_email_was_sent_to) + "\n\n" + enteredValidEmail;
    const bool code = IsCodeStep(step);
    const bool securing = IsSecuring(step);
    // Two flags cover the four steps. Recover_verificationCode gives code true and securing false,
    // so the title is the recovery one, the description names the mailed address, and the button
    // reads settings_RECOVER_ACCOUNT.
    config.title.SetText(Translate(
        securing ? (code ? settings_enter_verification_code : settings_enter_your_Email_Address)
                 : settings_Recover_your_account));
    config.description.SetText(
        code ? mailText
             : Translate(securing ? settings_enter_your_email_and_we_send_code_desc
                                  : settings_recover_your_account_desc_enter_the_email));
    config.panelTitle.SetText(
        Translate(code ? settings_Enter_4_digit_code : settings_Email_Address));
    config.input.placeholder.SetText(
        Translate(code ? settings_enter_verification_code : settings_Enter_Email_Address));
    config.btnText.SetText(Translate(!code      ? settings_SEND_EMAIL
                                     : securing ? settings_SECURE_ACCOUNT
                                                : settings_RECOVER_ACCOUNT));
}

void SecureAccountPopUp::ButtonClicked() {
    if (buttonBlocked) return;
    const std::string typed = Typed();
    switch (currentStep) {
        case SecureAccountStep::Secure_enterEmail:
        case SecureAccountStep::Recover_enterEmail:
            if (!StringValidations::IsValidEmailAddres(typed)) return ShowInvalidEmail();
            // The address is kept apart from enteredValidEmail until the server accepts it, so a
            // refused one never becomes the address that codes are checked against.
            requestedEmail = typed;
            buttonBlocked = true;
            if (currentStep == SecureAccountStep::Secure_enterEmail)
                return config.server.AccountSecure(typed);
            return config.server.AccountRecover(typed);
        case SecureAccountStep::Secure_verificationCode:
        case SecureAccountStep::Recover_verificationCode: {
            const bool securing = currentStep == SecureAccountStep::Secure_verificationCode;
            // The lock is tested before the button is blocked. A refused click sends nothing, so
            // no reply would come to unblock it.
            if (!CodeLockFree(securing ? secureWrongAt : recoverWrongAt))
                return ShowTryAgainLater();
            requestedEmail = enteredValidEmail;
            // Kept because a recovery needs the same code a second time, when the player confirms
            // it in AreYouSureConfirmDelegate.
            requestedCode = typed;
            buttonBlocked = true;
            if (securing) return config.server.AccountSecureVeriry(enteredValidEmail, typed);
            return config.server.AccountRecoverVerify(enteredValidEmail, typed);
        }
    }
}

// With no lock stored, hours is empty and the code may go; deleting the key then changes nothing
// that matters.
bool SecureAccountPopUp::CodeLockFree(const char* wrongAtKey) {
    Preferences& preferences = GetEngine().device.preferences;
    const std::optional<double> hours = HoursSince(preferences, wrongAtKey, LocalNow());
    if (hours && *hours < lockHours) return false;
    preferences.DeleteKey(wrongAtKey);
    return true;
}

void SecureAccountPopUp::RememberTooManyFailures(const char* wrongAtKey) {
    Preferences& preferences = GetEngine().device.preferences;
    // An existing date stays as it is, so repeated failures do not push the end of the lock
    // further away.
    if (ReadDeviceDate(preferences, wrongAtKey)) return;
    WriteDeviceDate(preferences, wrongAtKey, LocalNow());
    preferences.Save();
}

void SecureAccountPopUp::CodeSent(SecureAccountStep codeStep, const char* sentAtKey,
                                  const char* emailKey, const char* wrongAtKey) {
    // The code went to the address that the request carried, whatever the field holds now.
    enteredValidEmail = requestedEmail;
    Preferences& preferences = GetEngine().device.preferences;
    // The date and the address belong together: Open trusts the address only while this date is
    // recent, so both are written before the one Save.
    WriteDeviceDate(preferences, sentAtKey, LocalNow());
    preferences.SetString(emailKey, enteredValidEmail);
    // A newly mailed code starts with no lock from wrong tries at an earlier one.
    preferences.DeleteKey(wrongAtKey);
    preferences.Save();
    SetPopUpInfo(codeStep);
}

void SecureAccountPopUp::AccountSecureResponseSuccess() {
    buttonBlocked = false;
    CodeSent(SecureAccountStep::Secure_verificationCode, secureSentAt, secureEmail, secureWrongAt);
}

// Words other than these two only unblock the button; the pop-up stays open with what was typed.
void SecureAccountPopUp::AccountSecureResponseError(const std::string& word) {
    buttonBlocked = false;
    if (word == "email_in_use") return ShowEmailInUseSD();
    if (word == "email_invalid") ShowInvalidEmail();
}

void SecureAccountPopUp::EnterCodeSuccess() {
    buttonBlocked = false;
    Preferences& preferences = GetEngine().device.preferences;
    // Without its date the secured address counts as forgotten, so the next opening begins at the
    // address step instead of asking for a used code.
    preferences.DeleteKey(secureSentAt);
    preferences.Save();
    config.data.account.accountSecuredConfirmation.Raise();
    ShowAccountSecured();
}

void SecureAccountPopUp::EnterCodeError(const std::string& word) {
    buttonBlocked = false;
    if (word == "invalid_code") return ShowInvalidCode();
    if (word != "too_many_failures") return;
    ShowTryAgainLater();
    RememberTooManyFailures(secureWrongAt);
}

// This reply means that the recovery code was mailed, not that the account is recovered; that
// takes the code and then a confirmation.
void SecureAccountPopUp::RecoverAccountSuccess() {
    buttonBlocked = false;
    CodeSent(SecureAccountStep::Recover_verificationCode, recoverSentAt, recoverEmail,
             recoverWrongAt);
}

void SecureAccountPopUp::RecoverAccountError(const std::string& word) {
    buttonBlocked = false;
    if (word == "email_not_found") return ShowNoAccountFound();
    if (word == "email_invalid") ShowInvalidEmail();
}

// The code was right, but nothing is recovered yet. The stored date stays until the player
// confirms, so declining leaves the code step available while the address is remembered.
void SecureAccountPopUp::CodeRecoverAccountSuccess() {
    buttonBlocked = false;
    ShowAreYouSure();
}

void SecureAccountPopUp::CodeRecoverAccountError(const std::string& word) {
    buttonBlocked = false;
    if (word == "invalid_code") return ShowInvalidCode();
    if (word != "too_many_failures") return;
    ShowTryAgainLater();
    RememberTooManyFailures(recoverWrongAt);
}

// Picks the event by flow only. The exact step is worked out again by Open from the stored date
// when the event arrives.
const GameEvent* SecureAccountPopUp::ReopenAtThisStep() const {
    return IsSecuring(currentStep) ? &config.data.account.mustOpenSecureAccountPopUp
                                   : &config.data.account.recoverAccountEvent;
}

void SecureAccountPopUp::ShowVerdict(float delay, Verdict verdict) {
    // Must be set before CloseDialog, which would otherwise announce the end of the flow while a
    // verdict is still to come.
    willOpenAgain = true;
    CloseDialog();
    CallAfter(delay, [this, verdict = std::move(verdict)] {
        SimpleDialogData& dialog = config.dialogData;
        // Covers closing the dialog by other means than the green button: reopen if the verdict
        // names an event, otherwise end the flow.
        dialog.SetOnCloseDialogEvent(verdict.reopen ? verdict.reopen : &flowEnded);
        dialog.UseLiteralDescription();
        // The close event is cleared first, so pressing green does not also trigger the reopening
        // or a second end. A verdict without an action of its own ends the flow here.
        auto green = [this, action = verdict.greenAction] {
            config.dialogData.SetOnCloseDialogEvent(nullptr);
            action ? action() : EndOfFlow();
        };
        if (verdict.withRed) {
            dialog.SetOptionsDialog(Translate(verdict.title), verdict.description, green,
                                    verdict.green, DictionaryKeys::SimpleDialog_NO);
        } else {
            dialog.SetOkDialog(Translate(verdict.title), verdict.description, green, verdict.green);
        }
    });
}

void SecureAccountPopUp::ShowInvalidEmail() {
    using enum DictionaryKeys;
    // In a code step there is no address field to return to, so the verdict has no reopen event
    // and closing it ends the flow.
    ShowVerdict(0.4f, {.title = settings_simple_dialog_invalid_email_title,
                       .description = Translate(settings_simple_dialog_invail_email_desc),
                       .green = SimpleDialog_OK,
                       .reopen = IsCodeStep(currentStep) ? nullptr : ReopenAtThisStep()});
}

void SecureAccountPopUp::ShowEmailInUseSD() {
    using enum DictionaryKeys;
    // Yes switches from securing to recovering with the same address; closing the dialog without
    // it returns to the securing pop-up.
    ShowVerdict(0.4f, {.title = settings_simple_dialog_title_Email_in_use,
                       // The server names no owner, so that an address tells no stranger
                       // whose it is.
                       .description = config.data.foundation.language.GetTranslation(
                           settings_simple_dialog_email_in_use_desc),
                       .green = SimpleDialog_YES,
                       .greenAction = [this] { ConfirmUseMailInUse(); },
                       .reopen = ReopenAtThisStep(),
                       .withRed = true});
}

void SecureAccountPopUp::ShowInvalidCode() {
    using enum DictionaryKeys;
    ShowVerdict(0.4f, {.title = settings_invalid_code,
                       .description = Translate(settings_The_code_youve_entered_is_not_valid_try_a),
                       .green = SimpleDialog_OK,
                       .reopen = ReopenAtThisStep()});
}

void SecureAccountPopUp::ShowTryAgainLater() {
    using enum DictionaryKeys;
    // No reopen event is given, so either way of closing ends the flow. ButtonClicked also lands
    // here without asking the server while the lock holds.
    ShowVerdict(0.5f, {.title = settings_Try_again_later,
                       .description = Translate(settings_youve_entered_too_many_wrong_codes_desc),
                       .green = SimpleDialog_OK});
}

void SecureAccountPopUp::ShowAccountSecured() {
    using enum DictionaryKeys;
    ShowVerdict(0.5f, {.title = settings_Account_secured,
                       .description = Translate(settings_account_secured_desc),
                       .green = settings_THANKS});
}

void SecureAccountPopUp::ShowNoAccountFound() {
    using enum DictionaryKeys;
    ShowVerdict(0.5f, {.title = settings_no_account_found,
                       .description = config.data.foundation.language.Format(
                           settings_there_is_no_account_found_desc, requestedEmail),
                       .green = SimpleDialog_OK,
                       .reopen = &config.data.account.recoverAccountEvent});
}

// The flow goes on while the confirmation shows, so the account-invalidated pop-up does not come
// back over it; its No or a tap beside it ends the flow.
void SecureAccountPopUp::ShowAreYouSure() {
    using enum DictionaryKeys;
    // Names both the account now in use and the address to recover, so the player sees what is
    // being exchanged before agreeing.
    ShowVerdict(0.5f, {.title = settings_are_you_sure,
                       .description = config.data.foundation.language.Format(
                           settings_are_you_sure_you_would_like_to_recover_de,
                           config.data.account.usedUsername.Value, enteredValidEmail),
                       .green = SimpleDialog_YES,
                       .greenAction = [this] { AreYouSureConfirmDelegate(); },
                       .withRed = true});
}

void SecureAccountPopUp::ConfirmUseMailInUse() {
    // Moves to the recovery flow directly instead of raising recoverAccountEvent, because Open
    // could resume an older recovery at its code step.
    currentStep = SecureAccountStep::Recover_enterEmail;
    OpenPopUp();
    // Set before SetPopUpInfo, which would otherwise wipe the address filled in below.
    prewritedInput = true;
    enteredValidEmail = requestedEmail;
    config.input.input.SetText(requestedEmail);
    willOpenAgain = true;
    SetPopUpInfo(currentStep);
}

void SecureAccountPopUp::AreYouSureConfirmDelegate() {
    Preferences& preferences = GetEngine().device.preferences;
    // The mailed code is spent with this confirmation, so the next recovery must start from the
    // address.
    preferences.DeleteKey(recoverSentAt);
    preferences.Save();
    config.server.AccountRecoverVerifyConfirm(enteredValidEmail, requestedCode);
    config.data.account.isFromAccountInvalidated.SetValue(false);
    // With the flag down, CloseDialog raises onRecoverAccountPopUpClosed, which the earlier
    // verdict had held back.
    willOpenAgain = false;
    CloseDialog();
}

void SecureAccountPopUp::EndOfFlow() {
    config.dialogData.SetOnCloseDialogEvent(nullptr);
    willOpenAgain = false;
    CloseDialog();
}

void SecureAccountPopUp::CloseDialog() {
    // After a verdict the pop-up may already be hidden. The base close is then skipped, but the
    // event below is still raised, as listeners wait for the flow to end and not for the window to
    // vanish.
    if (dialogAnimations.Object().IsActive()) InputPopUp::CloseDialog();
    if (!willOpenAgain) config.data.account.onRecoverAccountPopUpClosed.Raise();
}

}  // namespace brinvale
