#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class LanguageDictionaryDefinition;

/// Keeps its object's text element equal to a shared text, or to the translation of it.
class StringTextDisplayer : public Component {
public:
    struct Config {
        StringReference stringReference;
        /// When set, the text is a key of this language.
        const LanguageDictionaryDefinition* loadedLanguage = nullptr;
    };
    explicit StringTextDisplayer(Config config) : config(std::move(config)) {}

    void Display();
    /// Shows the text untranslated.
    void DisplayStringReference() { Show(config.stringReference.Value()); }

private:
    void OnUpdate() override;
    void Show(const std::string& shown);
    int LanguageRevision() const;

    Config config;
    std::string previousValue;
    int previousRevision = 0;
};

}  // namespace brinvale
