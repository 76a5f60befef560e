#pragma once

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace brinvale {

/// Reads a text shown in another language as the English one, so that journeys that expect
/// English texts also play in that language, as they do to take its pictures.
class BackToEnglish {
public:
    /// From the language files of the development server.
    explicit BackToEnglish(const std::string& language);
    /// Whether the development server has texts in the language; the game shows English otherwise.
    static bool Knows(const std::string& language);

    /// The English of a whole text or of one filled in from a template; otherwise the text itself.
    std::string operator()(const std::string& shown) const;

private:
    struct Template {
        std::regex pattern;
        /// For a label that shows its text in capitals.
        std::regex upperPattern;
        std::string english;
        bool numbersOnly = false;
    };

    std::string Translate(const std::string& shown) const;
    std::string Whole(const std::string& shown) const;
    std::string WordByWord(const std::string& shown) const;

    std::map<std::string, std::string> whole;
    std::vector<Template> templates;
    mutable std::map<std::string, std::string> read;
};

}  // namespace brinvale
