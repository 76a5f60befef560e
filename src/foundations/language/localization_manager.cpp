/*
 * Takes the language id from the settings, or else from the device's locale, and passes it to the
 * configured download. What arrives is parsed before the shared table is touched, and a signal
 * then tells whether it could be used.
 */
#include "foundations/language/localization_manager.h"

#include "engine/core/engine.h"
#include "engine/device/shell.h"
#include "foundations/language/json_dictionary_parser.h"
#include "foundations/language/languages_definition.h"

namespace brinvale {

void LocalizationManager::LoadLanguageFromSettings() {
    if (!config.settingsLanguage.empty()) return LoadLanguage(config.settingsLanguage);
    const std::string& locale = GetEngine().device.shell.Facts().locale;
    LoadLanguage(std::string(LanguagesDefinition::GetLanguageID(locale)));
}

void LocalizationManager::LoadLanguage(const std::string& languageId) {
    // The answer may come after this component is gone, hence the handle and its test.
    config.download(languageId, [self = Handle(*this)](std::string_view jsonString) {
        if (self) self->FinishedDownloadingLanguage(jsonString);
    });
}

void LocalizationManager::FinishedDownloadingLanguage(std::string_view jsonString) {
    auto table = LoadDictionary(jsonString);
    if (!table) {
        LogError("The language file cannot be read");
        onLocalizationFailed.Invoke();
        // The table in use stays as it was.
        return;
    }
    // Set before the signal, so that listeners already read the new language.
    config.defaultSystemLanguageDictionary.SetLanguage(std::move(*table));
    onLocalizationFinished.Invoke();
}

}  // namespace brinvale
