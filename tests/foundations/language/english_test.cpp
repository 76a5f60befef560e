/*
 * Checks the shipped English file against the key list, the built-in texts and the argument order
 * callers use.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "foundations/language/early_texts.h"
#include "foundations/language/json_dictionary_parser.h"

namespace brinvale {
namespace {

LanguageTable BakedEnglish() {
    // Starts from the running program's own path, so the working directory does not matter.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::ifstream file(programs / "../share/brinvale-devserver/languages/en.json");
    return LoadDictionary(std::string(std::istreambuf_iterator(file), {})).value();
}

TEST(English, HasEveryKeyAndAgreesWithTheBuiltInTexts) {
    LanguageTable english = BakedEnglish();
    for (const std::string_view key : NamesOf<DictionaryKeys>()) {
        // A missing key comes back from the brackets as an empty text, so absent and blank entries
        // both fail here.
        EXPECT_NE(english[std::string(key)], "") << key;
    }
    int early = 0;
    for (const auto& [key, text] : english) {
        if (EarlyText(key).empty()) continue;
        EXPECT_EQ(EarlyText(key), text);
        ++early;
    }
    // The loop visits just the keys in the table; the count catches a built-in text whose key is
    // not there.
    EXPECT_EQ(early, 22);
}

TEST(English, TakesItsArgumentsInTheOrderTheyArePassed) {
    LanguageDictionaryDefinition language;
    language.SetLanguage(BakedEnglish());
    using enum DictionaryKeys;
    EXPECT_EQ(language.Format(mainUI_active_duel_player_caught_fish_format, "Ann",
                              language.GetTranslation(fish_caranx_ruber), "4 stars"),
              "Ann caught: Bar Jack, 4 stars");
    EXPECT_EQ(language.Format(popUp_baitSelection_baitNameFormat,
                              language.GetTranslation("fish_location_dalalven")),
              "Dalälven Bait");
}

}  // namespace
}  // namespace brinvale
