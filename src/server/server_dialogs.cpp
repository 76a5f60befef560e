/*
 * Shows the native dialogs for connection trouble, server errors, a needed update and credentials
 * that could not be stored. The public methods pick the texts and the button's action; both Show
 * overloads lead to the one that translates and opens the dialog. Most buttons restart the game
 * through the restart callback.
 */
#include "server/server_dialogs.h"

#include "engine/device/shell.h"
#include "foundations/language/language_dictionary_definition.h"
#include "services/store_page/store_page.h"

namespace brinvale {
namespace {

using Key = DictionaryKeys;

constexpr Key reloadButton = Key::no_internet_connection_dialog_reload_button;
constexpr const char* storePage = storePageLink;

}  // namespace

void ServerDialogs::NoInternetConnectionNativeErrorPopUp(std::string_view detail) const {
    Show(Key::no_internet_connection_dialog_title, Key::no_internet_connection_dialog_message,
         detail, reloadButton, restart);
}

void ServerDialogs::ShowNativeDialogNoInternet() const {
    Show(Key::connection_time_out_title, Key::connection_time_out_message, {}, reloadButton,
         restart);
}

void ServerDialogs::ShowNativeDialogTimedOut() const {
    Show(Key::time_out_title, Key::time_out_message, {}, reloadButton, restart);
}

void ServerDialogs::RestartAppFromServerError(std::string_view detail) const {
    Show(Key::server_error_needs_update_title, Key::server_error_needs_update_message, detail,
         Key::server_error_needs_update_btn, restart);
}

// The button opens the store page instead of restarting. The lambda refers to the shell directly
// and does not capture this, so it needs the shell alone to be alive when pressed.
void ServerDialogs::DisplayNativeDialogForUpdateApp() const {
    // The dialog may outlive the gateway that opened it.
    Show(Key::app_needs_update_dialog_title, Key::app_needs_update_dialog_message, {},
         Key::app_needs_update_dialog_button, [&shell = shell] { shell.OpenLink(storePage); });
}

// The one dialog whose button does nothing further: it informs the player and play goes on. Its
// title and message are given as plain dictionary names, hence the string overload.
void ServerDialogs::CredentialsNotStored() const {
    Show("credentials_not_stored_dialog_title", "credentials_not_stored_dialog_message", {},
         NameOf(Key::SimpleDialog_OK), [] {});
}

void ServerDialogs::Show(Key title, Key message, std::string_view detail, Key button,
                         std::function<void()> action) const {
    Show(NameOf(title), NameOf(message), detail, NameOf(button), std::move(action));
}

void ServerDialogs::Show(std::string_view title, std::string_view message, std::string_view detail,
                         std::string_view button, std::function<void()> action) const {
    std::string text = language.GetTranslation(message);
    // The detail is for debug builds: there, "timeout" is added on a line of its own below the
    // translated message, while other builds show the message alone. An empty detail adds no blank
    // line.
    if (shell.Facts().debugBuild && !detail.empty()) text.append("\n").append(detail);
    shell.ShowDialog({.title = language.GetTranslation(title),
                      .message = std::move(text),
                      .buttons = {{language.GetTranslation(button), std::move(action)}}});
}

}  // namespace brinvale
