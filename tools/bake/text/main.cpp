#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>

#include <nlohmann/json.hpp>

#include "bake/common/files.h"
#include "bake/common/job.h"
#include "bake/common/table.h"
#include "foundations/language/dictionary_keys.h"

namespace brinvale::bake {
namespace {

using Texts = std::map<std::string, std::string>;

constexpr std::string_view english = "en";

/// The placeholders of a text in the order in which they stand.
std::vector<std::string> PlaceholdersOf(const std::string& text) {
    std::vector<std::string> names;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        names.push_back(text.substr(open, text.find('}', open) - open + 1));
    }
    return names;
}

/// The client numbers placeholders by their place, which goes wrong for nested, unpaired, repeated
/// or already numbered ones.
void CheckPlaceholders(const Row& row) {
    const std::string& text = row.Text("text");
    for (size_t open = text.find_first_of("{}"); open != text.npos;) {
        const size_t close = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", open + 1);
        if (text[open] != '{' || close == text.npos || text[close] != '}') {
            row.Fail("a placeholder is a lower-case word in braces");
        }
        if (text.find(text.substr(open, close - open + 1), close) != text.npos) {
            row.Fail("a placeholder stands twice");
        }
        open = text.find_first_of("{}", close + 1);
    }
}

Texts ReadTexts(const std::string& path) {
    Texts texts;
    for (const Row& row : ReadTable(path)) {
        CheckPlaceholders(row);
        if (!texts.emplace(row.Text("key"), row.Text("text")).second) row.Fail("a repeated key");
    }
    return texts;
}

/// English names are in the column "common_name", those of another language in "common_name_de"
/// and so on; a table without the language's column fails.
void AddFishNames(Texts& texts, const std::string& path, const std::string& language) {
    const std::string column = language == english ? "common_name" : "common_name_" + language;
    for (const Row& fish : ReadTable(path)) {
        texts.emplace("fish_" + fish.Text("name"), fish.Text(column));
        // A bait is named by its id with "fish_" for "bait_", and so is a whole location's bait.
        const std::string& location = fish.Text("location");
        texts.emplace("fish_location_" + location, texts[location]);
    }
}

/// The locale whose words a language file uses; English is the British one.
icu::Locale LocaleOf(const std::string& language) {
    return language == english ? icu::Locale::getUK() : icu::Locale(language.c_str());
}

/// "čeština" as it heads a button: "Čeština".
icu::UnicodeString& Capitalised(icu::UnicodeString& name, const icu::Locale& locale) {
    if (name.isEmpty()) return name;
    const int32_t end = name.moveIndex32(0, 1);
    icu::UnicodeString first = name.tempSubString(0, end);
    return name.replace(0, end, first.toUpper(locale));
}

/// The name for a key such as "country_se" or "language_sv"; empty for any other key. Countries
/// are named in the file's language, and every language in its own words, as a player looks for it.
std::string IcuName(const std::string& key, const icu::Locale& locale) {
    const std::vector<std::string> words = Split(key, '_');
    if (words.size() != 2 || words[1].size() != 2) return {};
    const char* code = words[1].c_str();

    icu::UnicodeString name;
    if (words[0] == "country") icu::Locale("", code).getDisplayCountry(locale, name);
    if (words[0] == "language") {
        const icu::Locale own(code);
        Capitalised(own.getDisplayLanguage(own, name), own);
    }
    // ICU answers with the code itself when it knows no name.
    if (name.caseCompare(code, U_FOLD_CASE_DEFAULT) == 0) return {};
    std::string text;
    return name.toUTF8String(text);
}

/// Every text of one language: its table, its fish names, and ICU's names for the rest of the keys.
Texts LanguageTexts(const std::string& language, const std::string& path,
                    const std::string& fishPath) {
    Texts texts = ReadTexts(path);
    AddFishNames(texts, fishPath, language);
    const icu::Locale locale = LocaleOf(language);
    for (const std::string_view member : NamesOf<DictionaryKeys>()) {
        const std::string key(member);
        texts.emplace(key, IcuName(key, locale));
    }
    return texts;
}

/// Another language has a text for every key of English, with its placeholders in the same order,
/// since they are filled in that order; and no key that English lacks, which would be stale.
void CheckAgainstEnglish(const std::string& path, const Texts& texts, const Texts& englishTexts) {
    std::vector<std::string> missing, extra, reordered;
    for (const auto& [key, text] : englishTexts) {
        const auto found = texts.find(key);
        if (found == texts.end() || found->second.empty()) {
            missing.push_back(key);
        } else if (PlaceholdersOf(found->second) != PlaceholdersOf(text)) {
            reordered.push_back(key);
        }
    }
    for (const auto& [key, text] : texts) {
        if (!englishTexts.contains(key)) extra.push_back(key);
    }
    std::vector<std::string> problems;
    if (!missing.empty())
        problems.push_back(fmt::format("no text for {}", fmt::join(missing, ", ")));
    if (!extra.empty()) {
        problems.push_back(fmt::format("keys that English lacks: {}", fmt::join(extra, ", ")));
    }
    if (!reordered.empty()) {
        problems.push_back(fmt::format("placeholders other than English's, or in another order: {}",
                                       fmt::join(reordered, ", ")));
    }
    if (!problems.empty()) {
        throw std::runtime_error(fmt::format("{}: {}", path, fmt::join(problems, "; ")));
    }
}

void BakeText(const Arguments& arguments) {
    const std::string& language = arguments[0];
    const std::string& path = arguments[1];
    const std::string& fish = arguments[3];
    const Texts texts = LanguageTexts(language, path, fish);
    if (language != english) {
        CheckAgainstEnglish(path, texts, LanguageTexts(std::string(english), arguments[2], fish));
    }

    auto items = nlohmann::json::array();
    std::vector<std::string> missing;
    for (const auto& [key, text] : texts) {
        if (text.empty()) missing.push_back(key);
        items.push_back({{"key", key}, {"value", text}});
    }
    if (!missing.empty()) {
        throw std::runtime_error(fmt::format("{}: no text for {}", path, fmt::join(missing, ", ")));
    }
    WriteFile(arguments[4], items.dump());
}

}  // namespace
}  // namespace brinvale::bake

int main(int argc, char** argv) {
    return brinvale::bake::RunJob(argc, argv, {"LANGUAGE", "TEXTS", "ENGLISH", "FISH", "OUTPUT"},
                                  brinvale::bake::BakeText);
}
