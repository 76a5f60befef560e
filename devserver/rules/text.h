#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brinvale::devserver {

/// The pieces between the separators, without the empty ones.
std::vector<std::string> Pieces(std::string_view text, char separator);

/// Nothing unless the whole text is the number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, auto... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// Nothing unless it is a readable file.
std::optional<std::string> FileContents(const std::string& path);

/// The territory of a locale name such as "de_DE.UTF-8", in lower case: "de". "us" when it names
/// none, as "C" does.
std::string CountryOfLocale(std::string_view locale);

/// The text with the case of every letter folded, so that "Åsa" and "åsa" are one name.
std::string FoldCase(std::string_view text);

/// Letters, digits, "_" and "-" only, so that it cannot lead out of a folder.
bool IsPlainName(std::string_view name);

}  // namespace brinvale::devserver
