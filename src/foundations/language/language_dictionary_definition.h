#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/language/dictionary_keys.h"
#include "foundations/language/format.h"

namespace brinvale {

/// From key to translated text.
using LanguageTable = std::map<std::string, std::string, std::less<>>;

/// The current language, shared by everything that shows text.
class LanguageDictionaryDefinition {
public:
    /// A key without a text is logged ("Translation for ... not found") and given back as it is.
    std::string GetTranslation(std::string_view key) const;
    std::string GetTranslation(DictionaryKeys key) const;

    /// The translation with the arguments in place of {0}, {1}, ...
    template <class Key, class... Args>
    std::string Format(const Key& key, const Args&... arguments) const {
        return brinvale::Format(GetTranslation(key), arguments...);
    }

    /// Drops the previous table whole.
    void SetLanguage(LanguageTable table);
    bool IsLoaded() const { return language.has_value(); }
    /// Grows with every table set, so that a text can tell when it is out of date.
    int Revision() const { return revision; }

private:
    std::optional<LanguageTable> language;
    int revision = 0;
};

}  // namespace brinvale
