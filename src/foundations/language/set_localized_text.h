#pragma once

#include "engine/core/component.h"
#include "foundations/language/dictionary_keys.h"

namespace brinvale {

class LanguageDictionaryDefinition;
class Text;

/// Gives a text element a fixed translated text, each time it is enabled.
class SetLocalizedText : public Component {
public:
    struct Config {
        DictionaryKeys key;
        const LanguageDictionaryDefinition& loadedLanguage;
        /// That of its own object when unset.
        Text* text = nullptr;
    };
    explicit SetLocalizedText(Config config) : config(config) {}

    void SetText();

private:
    void OnEnable() override;

    Config config;
};

}  // namespace brinvale
