#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace brinvale {

class LanguageDictionaryDefinition;

/// Chooses the language at start-up, has its file fetched and fills the shared table from it.
class LocalizationManager : public Component {
public:
    using DownloadLanguageCallback = std::function<void(std::string_view jsonString)>;

    struct Config {
        /// The language id in the player's settings; empty until the player has chosen one.
        const std::string& settingsLanguage;
        LanguageDictionaryDefinition& defaultSystemLanguageDictionary;
        /// Calls back on success only, and tells the player of a failure itself.
        std::function<void(const std::string& languageId, DownloadLanguageCallback)> download;
    };
    explicit LocalizationManager(Config config) : config(std::move(config)) {}

    void LoadLanguageFromSettings();
    void LoadLanguage(const std::string& languageId);

    Signal<> onLocalizationFinished;
    /// What arrived was no language file, which counts as a failed download.
    Signal<> onLocalizationFailed;

private:
    void FinishedDownloadingLanguage(std::string_view jsonString);

    Config config;
};

}  // namespace brinvale
