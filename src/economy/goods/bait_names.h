#pragma once

#include <string>

#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

/// Whether it attracts every fish of a location.
inline bool IsLocationBait(const std::string& baitName) {
    return baitName.find("location") != baitName.npos;
}

/// The dictionary key of the fish that a bait attracts: "bait_pike" gives "fish_pike".
inline std::string FishKeyOfBait(std::string baitName) {
    constexpr std::string_view bait = "bait_";
    for (std::size_t at = 0; (at = baitName.find(bait, at)) != baitName.npos;) {
        baitName.replace(at, bait.size(), "fish_");
    }
    return baitName;
}

/// The dictionary key of what a bait is named after: its fish, or the location for a location's
/// own bait, as "bait_location_belize" gives "belize".
inline std::string SubjectKeyOfBait(const std::string& baitName) {
    constexpr std::string_view own = "bait_location_";
    if (baitName.starts_with(own)) return baitName.substr(own.size());
    return FishKeyOfBait(baitName);
}

/// "Belize Bait", or the fish's name with Bait.
inline std::string BaitTitle(const LanguageDictionaryDefinition& language,
                             const std::string& baitName) {
    return language.Format(DictionaryKeys::popUp_baitSelection_baitNameFormat,
                           language.GetTranslation(SubjectKeyOfBait(baitName)));
}

}  // namespace brinvale
