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

void AddFishNames(Texts& texts, const std::string& path) {
    for (const Row& fish : ReadTable(path)) {
        texts.emplace("fish_" + fish.Text("name"), fish.Text("common_name"));
        // A bait is named by its id with "fish_" for "bait_", and so is a whole location's bait.
        const std::string& location = fish.Text("location");
        texts.emplace("fish_location_" + location, texts[location]);
    }
}

/// The name for a key such as "country_se" or "language_sv"; empty for any other key.
std::string IcuName(const std::string& key) {
    const std::vector<std::string> words = Split(key, '_');
    if (words.size() != 2 || words[1].size() != 2) return {};
    const char* code = words[1].c_str();

    icu::UnicodeString name;
    if (words[0] == "country") icu::Locale("", code).getDisplayCountry(icu::Locale::getUK(), name);
    if (words[0] == "language") icu::Locale(code).getDisplayLanguage(icu::Locale::getUK(), name);
    // ICU answers with the code itself when it knows no name.
    if (name.caseCompare(code, U_FOLD_CASE_DEFAULT) == 0) return {};
    std::string text;
    return name.toUTF8String(text);
}

void BakeText(const Arguments& arguments) {
    Texts texts = ReadTexts(arguments[0]);
    AddFishNames(texts, arguments[1]);
    for (const std::string_view member : NamesOf<DictionaryKeys>()) {
        const std::string key(member);
        texts.emplace(key, IcuName(key));
    }

    auto items = nlohmann::json::array();
    std::vector<std::string> missing;
    for (const auto& [key, text] : texts) {
        if (text.empty()) missing.push_back(key);
        items.push_back({{"key", key}, {"value", text}});
    }
    if (!missing.empty()) {
        throw std::runtime_error(
            fmt::format("{}: no text for {}", arguments[0], fmt::join(missing, ", ")));
    }
    WriteFile(arguments[2], items.dump());
}

}  // namespace
}  // namespace brinvale::bake

int main(int argc, char** argv) {
    return brinvale::bake::RunJob(argc, argv, {"TEXTS", "FISH", "OUTPUT"},
                                  brinvale::bake::BakeText);
}
