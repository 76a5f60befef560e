/*
 * Looks a key up in two fixed tables of English and gives back its text, or an empty view when
 * neither table has it. The first table is keyed by members of DictionaryKeys, whose names are
 * compared with the key, and the second by plain strings.
 * LanguageDictionaryDefinition::GetTranslation asks here only while no language table is set, so
 * after the first SetLanguage it no longer falls back on these texts, even for a key that the new
 * table lacks.
 */
#include "foundations/language/early_texts.h"

#include "foundations/language/dictionary_keys.h"

namespace brinvale {

// The view that comes back points at a string literal, so it stays valid however short-lived the
// key was.
std::string_view EarlyText(std::string_view key) {
    using enum DictionaryKeys;
    // Keyed by member, so that a misspelt or removed key fails to compile instead of silently
    // never matching.
    static constexpr std::pair<DictionaryKeys, std::string_view> texts[] = {
        {starts_register_or_fetching_user_data, "Signing in..."},
        {user_data_loaded, "Packing your tackle..."},
        {no_internet_connection_dialog_title, "No Connection"},
        {no_internet_connection_dialog_message,
         "We can't reach the game. Check your internet connection and try again."},
        {no_internet_connection_dialog_reload_button, "Reload"},
        {connection_time_out_title, "Connection Timed Out"},
        {connection_time_out_message,
         "Connecting is taking too long. Check your internet connection and try again."},
        {time_out_title, "No Answer"},
        {time_out_message, "The server is taking too long to answer. Please try again."},
        {app_needs_update_dialog_title, "Update Available"},
        {app_needs_update_dialog_message,
         "A new version of Brinvale is out. Update to keep fishing!"},
        {app_needs_update_dialog_button, "Update"},
        {server_error_needs_update_title, "Something Went Wrong"},
        {server_error_needs_update_message, "We hit a snag. Please restart the game."},
        {server_error_needs_update_btn, "Restart"},
        {account_invalidated_title, "Signed Out"},
        {account_invalidated_message,
         "This account is no longer signed in on this device. Recover it, or start afresh."},
        {account_invalidated_new_account, "New Account"},
        {account_invalidated_recover_existing, "Recover Account"},
        {SimpleDialog_OK, "OK"},
    };
    // Texts of the client's own, for which no member stands.
    static constexpr std::pair<std::string_view, std::string_view> others[] = {
        {"credentials_not_stored_dialog_title", "Account Not Saved"},
        {"credentials_not_stored_dialog_message",
         "Your account could not be saved on this device, which may be full. Free some space "
         "before you close the game, or you will start over next time."},
    };
    for (const auto& [member, text] : texts) {
        if (NameOf(member) == key) return text;
    }
    for (const auto& [name, text] : others) {
        if (name == key) return text;
    }
    // GetTranslation takes the empty view for "no early text", logs the key and shows it instead.
    return {};
}

}  // namespace brinvale
