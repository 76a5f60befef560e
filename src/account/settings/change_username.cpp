/*
 * Checks a typed user name, sends it to the server and reports the answer in the shared message
 * dialog. One component serves the settings page and the name prompt, with isPopUp choosing the
 * placeholder and what follows a success. The renaming flag lets one typed name be on its way at a
 * time; each of the three reply handlers clears it before doing anything else.
 */
#include "account/settings/change_username.h"

#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/string_validations.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "server/operations/account.h"

namespace brinvale {

void Settings_ChangeUsername::OnCreate() {
    InputField& input = config.field.input;
    input.onSelected.Add(*this, &Settings_ChangeUsername::InputFieldSelected);
    input.onDeselected.Add(*this, &Settings_ChangeUsername::InputFieldDeselect);
    ResetPlaceholder();
}

void ListenToUsernameReplies(Settings_ChangeUsername& change, AccountData& account) {
    Listen(account.onUserNameSettingUpdated, change,
           &Settings_ChangeUsername::ShowUsernameChangeConfirmation);
    Listen(account.onInvalidUsernameEvent, change,
           &Settings_ChangeUsername::InvalidUserNameFromServer);
    Listen(account.onUserNameAlreadyExists, change, &Settings_ChangeUsername::UsernameTaken);
}

// The pop-up mode stops after the placeholder, as its Config has no change buttons. Otherwise the
// free and the pearls button exclude each other by UsernameFreeChange.
void Settings_ChangeUsername::DisplayData() {
    config.field.placeholder.SetText(config.data.account.playerSettings.Username);
    if (config.isPopUp) return;
    const bool free = config.data.account.playerSettings.UsernameFreeChange;
    if (config.freeChangeBtn) config.freeChangeBtn->SetActive(free);
    if (config.pearlsChangeBtn) config.pearlsChangeBtn->SetActive(!free);
    if (config.pearlsPrice)
        config.pearlsPrice->SetText(NumberFormater::Format(CHANGE_USER_NAME_PRICE));
}

std::string Settings_ChangeUsername::Typed() const {
    return config.field.input.GetText();
}

void Settings_ChangeUsername::FreeChange() {
    // Until the reply says whether the free change is used up, another name may cost pearls.
    if (renaming) return;
    const std::string name = Typed();
    // A name refused here never sets the renaming flag, so the player can try again at once.
    if (!StringValidations::IsVaidUsername(name)) return ShowInvalidPopUp();
    Send(name);
}

void Settings_ChangeUsername::Send(const std::string& name) {
    renaming = true;
    config.server.SettingsUpdate_Username(name);
}

void Settings_ChangeUsername::ChargeChange() {
    // With a price of 3 the test is "more than 2": 3 pearls go on to FreeChange, 2 bring up the
    // dialog. Nothing is deducted here.
    if (config.data.currencies.playerPearls.Value > CHANGE_USER_NAME_PRICE - 1) return FreeChange();
    config.data.foundation.simpleDialogData.SetOkDialog(
        DictionaryKeys::settings_not_enough_pearls_title,
        DictionaryKeys::settings_not_eough_pearls_desc, {}, DictionaryKeys::SimpleDialog_OK);
}

void Settings_ChangeUsername::ShowInvalidPopUp() {
    FoundationData& foundation = config.data.foundation;
    // The description repeats what the player typed, so it must be shown as written.
    foundation.simpleDialogData.UseLiteralDescription();
    foundation.simpleDialogData.SetOkDialog(
        foundation.language.GetTranslation(DictionaryKeys::settings_invalid_username_title),
        foundation.language.Format(DictionaryKeys::settings_invalid_username_desc, Typed()),
        [this] { ResetPlaceholder(); }, DictionaryKeys::SimpleDialog_OK);
}

void Settings_ChangeUsername::InvalidUserNameFromServer() {
    // Cleared before the visibility test, so a reply that arrives while the field is hidden still
    // allows the next attempt.
    renaming = false;
    if (!IsActiveAndEnabled()) return;
    ShowInvalidPopUp();
}

void Settings_ChangeUsername::ResetPlaceholder() {
    config.field.input.SetText("");
    if (config.isPopUp) {
        config.field.placeholder.SetText(config.data.foundation.language.GetTranslation(
            DictionaryKeys::choose_username_popup_placeholder));
    } else {
        // Outside the prompt the current name serves as the placeholder, so an empty field shows
        // what the player is called now.
        config.field.placeholder.SetText(config.data.account.playerSettings.Username);
    }
}

void Settings_ChangeUsername::InputFieldSelected() {
    config.field.placeholder.SetText("");
}

void Settings_ChangeUsername::InputFieldDeselect() {
    // Typed text is kept when the field loses focus; only an empty field gets its placeholder back
    // after InputFieldSelected blanked it.
    if (Typed().empty()) ResetPlaceholder();
}

void Settings_ChangeUsername::ShowUsernameChangeConfirmation() {
    renaming = false;
    if (!IsActiveAndEnabled()) return;
    // Refreshes the name and the buttons from playerSettings, which must hold the new values by
    // the time the event is raised.
    DisplayData();
    FoundationData& foundation = config.data.foundation;
    foundation.simpleDialogData.UseLiteralDescription();
    foundation.simpleDialogData.SetOkDialog(
        foundation.language.GetTranslation(DictionaryKeys::settings_username_changed_title),
        foundation.language.Format(DictionaryKeys::settings_username_changed_desc,
                                   config.data.account.playerSettings.Username),
        [this] { UsernameChangedConfirmation(); }, DictionaryKeys::SimpleDialog_OK);
}

void Settings_ChangeUsername::UsernameChangedConfirmation() {
    if (config.isPopUp) {
        if (config.onUsernameSuccessfullyChangedConfirmation)
            config.onUsernameSuccessfullyChangedConfirmation();
    } else {
        ResetPlaceholder();
    }
    Preferences& preferences = GetEngine().device.preferences;
    // Written in both modes, so a change made on the settings page also marks the name prompt as
    // shown.
    preferences.SetInt(CHOOSE_USERNAME_POPUP_SHOWN, 1);
    preferences.Save();
}

void Settings_ChangeUsername::UsernameTaken() {
    renaming = false;
    if (!IsActiveAndEnabled()) return;
    FoundationData& foundation = config.data.foundation;
    foundation.simpleDialogData.UseLiteralDescription();
    // Only Yes has an action. Declining leaves the typed name in the field for editing.
    foundation.simpleDialogData.SetOptionsDialog(
        foundation.language.GetTranslation(DictionaryKeys::settings_username_taken_title),
        foundation.language.Format(DictionaryKeys::settings_username_taken_desc, Typed(),
                                   config.data.account.usernameSuggestion.Value),
        [this] { UseSuggestedUsername(); }, DictionaryKeys::SimpleDialog_YES,
        DictionaryKeys::SimpleDialog_NO);
}

void Settings_ChangeUsername::UseSuggestedUsername() {
    const std::string suggestion = config.data.account.usernameSuggestion.Value;
    // The field is filled before sending because the reply handlers read the name back through
    // Typed(). If the suggestion is refused as well, the dialog then names the suggestion and not
    // the earlier name.
    config.field.input.SetText(suggestion);
    Send(suggestion);
}

}  // namespace brinvale
