#pragma once

#include <string>
#include <string_view>

/// Casing and ordering of texts in any script.
namespace brinvale::StringsFormater {

/// Title case. A word written entirely in capitals stays as it is.
std::string CapitalizeFirstLetterOfEachWord(std::string_view text);

/// Leaves rich-text tags alone, so that "<color=#f4b201>2h</color>" keeps its colour.
std::string ToUpper(std::string_view text);

/// Whether `first` comes before `second` in the alphabet of the device's culture.
bool SortsBefore(std::string_view first, std::string_view second);

}  // namespace brinvale::StringsFormater
