#pragma once

#include <array>
#include <string_view>

namespace brinvale::LanguagesDefinition {

inline constexpr std::string_view DefaultLanguage = "en";

/// The languages that the player can choose, in the order they are offered.
inline constexpr auto LanguageIDs = std::to_array<std::string_view>(
    {"cs", "da", "de", "en", "es", "fr", "it", "hu", "nl", "no", "pl",
     "pt", "ro", "sk", "sr", "fi", "sv", "tr", "el", "bg", "ru"});

/// The id for a locale name such as "pt_BR"; the default for a language that the game lacks.
std::string_view GetLanguageID(std::string_view deviceLocale);

}  // namespace brinvale::LanguagesDefinition
