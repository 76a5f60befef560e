#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "foundations/language/dictionary_keys.h"

namespace brinvale {

class LanguageDictionaryDefinition;
class Text;

/// How an improvement is written: "10 +5", or 10 and 15 with an arrow between them.
enum class StatSymbol { plus = 0, arrow = 1 };

/// One row of an upgrade window: a stat, and what the next level makes of it.
class StatContainer : public Component {
public:
    struct Config {
        Text& titleStatText;
        Text& comparitionText;
        const LanguageDictionaryDefinition& currentLanguage;
        SceneObject& line;
    };
    explicit StatContainer(Config config) : config(config) {}

    void DisplayStat(DictionaryKeys stat, std::uint32_t current, std::uint32_t next,
                     StatSymbol symbol, bool showLine) {
        DisplayStat(stat, current, next, symbol, "", showLine);
    }
    /// With a prefix before each number, as in "1:20".
    void DisplayStat(DictionaryKeys stat, std::uint32_t current, std::uint32_t next,
                     StatSymbol symbol, const std::string& prefix, bool showLine);

private:
    Config config;
};

}  // namespace brinvale
