/*
 * Small helpers for splitting, folding and checking text and for reading a file, which report
 * unusable input by an empty result, a default or false instead of throwing an error of their own.
 */
#include "rules/text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unicode/unistr.h>

namespace brinvale::devserver {

std::vector<std::string> Pieces(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator, find gives npos and min turns it into the end of the text.
        // "a=1&&b=2&" gives "a=1" and "b=2".
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<std::string> FileContents(const std::string& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // A directory may open as a stream too, hence the second test.
    if (!file || !std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::string CountryOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t underscore = locale.find('_');
    if (underscore == locale.npos) return "us";
    std::string country(locale.substr(underscore + 1));
    // "de_DE" leaves "DE" and passes; "es_419" leaves three characters and falls back to "us".
    if (country.size() != 2 ||
        !std::ranges::all_of(country, [](unsigned char c) { return std::isalpha(c); })) {
        return "us";
    }
    for (char& c : country) c = char(std::tolower(static_cast<unsigned char>(c)));
    return country;
}

std::string FoldCase(std::string_view text) {
    std::string folded;
    const auto piece = icu::StringPiece(text.data(), static_cast<int32_t>(text.size()));
    // Folding can change the length, as "ß" becomes "ss".
    icu::UnicodeString::fromUTF8(piece).foldCase().toUTF8String(folded);
    return folded;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

}  // namespace brinvale::devserver
