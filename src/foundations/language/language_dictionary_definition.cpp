/*
 * Finds the text for a key in the current table, or among the early English texts until a table is
 * set, and otherwise falls back on the key itself.
 */
#include "foundations/language/language_dictionary_definition.h"

#include "engine/core/log.h"
#include "foundations/language/early_texts.h"

namespace brinvale {

std::string LanguageDictionaryDefinition::GetTranslation(std::string_view key) const {
    if (key.empty()) return {};

    if (!language) {
        if (const auto text = EarlyText(key); !text.empty()) return std::string(text);
        LogWarning("Language dictionary not assigned to game object with KEY: {}", key);
    } else if (const auto item = language->find(key);
               item != language->end() && !item->second.empty()) {
        // A blank translation counts as missing, so the player sees the key rather than nothing.
        return item->second;
    }
    LogWarning("Translation for {} not found in  dictionary. key return instead", key);
    return std::string(key);
}

std::string LanguageDictionaryDefinition::GetTranslation(DictionaryKeys key) const {
    return GetTranslation(NameOf(key));
}

void LanguageDictionaryDefinition::SetLanguage(LanguageTable table) {
    language = std::move(table);
    // The first table makes this 1, which sets it apart from the initial 0.
    ++revision;
}

}  // namespace brinvale
