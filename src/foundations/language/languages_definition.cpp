/*
 * Reduces a locale name to its language part and matches that with the languages on offer.
 */
#include "foundations/language/languages_definition.h"

#include <algorithm>

namespace brinvale::LanguagesDefinition {

std::string_view GetLanguageID(std::string_view deviceLocale) {
    // "pt_BR" gives "pt"; a name without a separator is kept whole.
    std::string_view language = deviceLocale.substr(0, deviceLocale.find_first_of("_-.@"));
    // Devices split Norwegian and Serbo-Croatian into their written standards.
    if (language == "nb" || language == "nn") language = "no";
    if (language == "hr" || language == "bs" || language == "sh") language = "sr";

    // The match is exact, so an empty locale ends up with the default.
    const auto id = std::ranges::find(LanguageIDs, language);
    return id == LanguageIDs.end() ? DefaultLanguage : *id;
}

}  // namespace brinvale::LanguagesDefinition
