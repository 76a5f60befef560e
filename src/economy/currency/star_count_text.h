#pragma once

#include <cstdint>
#include <string>

#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

/// "1 star", "18 stars": the stars that a catch brings, for the catch screen and the duel's notice.
inline std::string StarCountText(const LanguageDictionaryDefinition& language, std::int64_t stars) {
    return language.Format(stars == 1 ? DictionaryKeys::fish_caught_new_stars_one_star_format
                                      : DictionaryKeys::fish_caught_new_stars_format,
                           stars);
}

}  // namespace brinvale
