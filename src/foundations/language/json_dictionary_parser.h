#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

/// Reads a language file: a JSON array of objects with the texts "key" and "value".
///
/// An item without both is skipped, and the first of a repeated key wins. Gives nothing for a file
/// that is not such an array, or that is far larger or deeper than any language file.
std::optional<LanguageTable> LoadDictionary(std::string_view jsonString);

/// Numbers the placeholders of a text by their place: "{user} got {fish}" becomes "{0} got {1}".
/// A text whose braces cannot be paired comes back unchanged.
std::string NumberPlaceholders(std::string_view value);

}  // namespace brinvale
