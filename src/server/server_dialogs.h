#pragma once

#include <functional>
#include <string_view>

#include "foundations/language/dictionary_keys.h"

namespace brinvale {

class LanguageDictionaryDefinition;
class Shell;

/// The native dialogs for a connection that cannot go on. All but the update dialog restart the
/// game. A `detail` is for developers, and shows only in debug builds.
class ServerDialogs {
public:
    ServerDialogs(Shell& shell, const LanguageDictionaryDefinition& language,
                  std::function<void()> restart)
        : shell(shell), language(language), restart(std::move(restart)) {}

    void NoInternetConnectionNativeErrorPopUp(std::string_view detail) const;
    /// No connection could be made in time.
    void ShowNativeDialogNoInternet() const;
    /// The server was reached, but did not answer in time.
    void ShowNativeDialogTimedOut() const;
    void RestartAppFromServerError(std::string_view detail) const;
    void DisplayNativeDialogForUpdateApp() const;
    /// The device could not keep the credentials; the game goes on, and tries again.
    void CredentialsNotStored() const;

private:
    void Show(DictionaryKeys title, DictionaryKeys message, std::string_view detail,
              DictionaryKeys button, std::function<void()> action) const;
    void Show(std::string_view title, std::string_view message, std::string_view detail,
              std::string_view button, std::function<void()> action) const;

    Shell& shell;
    const LanguageDictionaryDefinition& language;
    std::function<void()> restart;
};

}  // namespace brinvale
