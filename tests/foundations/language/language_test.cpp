/*
 * Pins down how a key becomes a text: the names of the keys, lookup with its fallback, filling in
 * arguments, and loading the JSON file. Loading turns named placeholders into numbered ones, which
 * Format later fills by position.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "foundations/language/json_dictionary_parser.h"
#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {
namespace {

using namespace testing;

TEST(DictionaryKeys, EveryMemberKnowsItsName) {
    ASSERT_EQ(NamesOf<DictionaryKeys>().size(), 873u);
    EXPECT_EQ(NameOf(DictionaryKeys{0}), "starts_register_or_fetching_user_data");
    EXPECT_EQ(NameOf(DictionaryKeys{301}), "country_ad");
    EXPECT_EQ(NameOf(DictionaryKeys{872}), "explore_brin_vale_use_fish_gold");
    // 873 members are numbered 0 to 872, so this is one past the end.
    EXPECT_EQ(NameOf(DictionaryKeys{873}), "");
}

TEST(Translation, AKeyWithoutATextShowsAsItselfAndIsLogged) {
    std::vector<std::string> log;
    LogListener listener([&](LogKind, std::string_view line) { log.emplace_back(line); });
    LanguageDictionaryDefinition language;
    const auto missing = [](std::string_view key) {
        return fmt::format("Translation for {} not found in  dictionary. key return instead", key);
    };

    EXPECT_EQ(language.GetTranslation(DictionaryKeys::belize), "belize");
    // Without a table a lookup logs two lines. The exchange empties the log, so the later checks
    // see only what follows.
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("Language dictionary not assigned to game object with KEY: belize",
                            missing("belize")));

    language.SetLanguage({{"belize", "Belize"}, {"blank", ""}, {"stars", "{0} stars"}});
    EXPECT_EQ(language.GetTranslation(DictionaryKeys::belize), "Belize");
    EXPECT_EQ(language.Format("stars", 7), "7 stars");
    EXPECT_EQ(language.GetTranslation(""), "");
    EXPECT_THAT(log, IsEmpty());

    // Lookup minds case. The key returned here equals the text for belize, so only the log tells
    // that nothing was found.
    EXPECT_EQ(language.GetTranslation("Belize"), "Belize");
    EXPECT_EQ(language.GetTranslation("blank"), "blank");
    EXPECT_THAT(log, ElementsAre(missing("Belize"), missing("blank")));
}

TEST(Format, NeverFailsAndNeverScansItsArguments) {
    EXPECT_EQ(Format("{1}, {0} and {1}", "pike", 3), "3, pike and 3");
    // Arguments go in during a single pass. Replacing {0} and then {1} over the whole text would
    // end as "{0} beat {0}".
    EXPECT_EQ(Format("{0} beat {1}", "{1}", "{0}"), "{1} beat {0}");
    EXPECT_EQ(Format("{{0}}", 5), "{5}");
    for (const char* text : {"", "{", "}", "{}", "{0", "{1}", "{-0}", "{ 0}", "{0:x}", "{name}",
                             "{99999999999999999999999}"}) {
        EXPECT_EQ(Format(text, "unused"), text);
    }
}

TEST(LanguageFile, PlaceholdersAreNumberedInOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"{user} got {fish}", "{0} got {1}"},
        {"{a} {b} {a}", "{0} {1} {0}"},
        {"{1} {0}", "{1} {1}"},
        {"{{x}}", "{0}}"},
        {"{a} }", "{0} }"},
        {"lone }", "lone }"},
        {"{a} {b", "{a} {b"},
        {"} {a}", "} {a}"},
    };
    // A repeated name keeps its number, and an unclosed brace leaves the whole value as it was,
    // even the complete {a} before it.
    for (const auto& [value, stored] : cases) EXPECT_EQ(NumberPlaceholders(value), stored);
}

TEST(LanguageFile, ABadItemCostsOnlyItself) {
    const auto table = LoadDictionary(R"([
        {"key": "hello", "value": "Hi {name}", "note": {"key": "inner", "value": "x"}},
        {"key": "hello", "value": "second"},
        {"key": "number", "value": 4}, {"key": null, "value": "x"}, {"value": "x"},
        {"key": "list", "value": ["x"]}, ["key", "value"], 7, null, "text",
        {"value": "Königssee {", "extra": "x", "key": "lake"}])");
    ASSERT_TRUE(table);
    // The first hello wins over the second, the nested inner pair is no entry of its own, and lake
    // is found although its value comes before its key.
    EXPECT_THAT(*table, ElementsAre(Pair("hello", "Hi {0}"), Pair("lake", "Königssee {")));
}

TEST(LanguageFile, AnythingButAnArrayOfSaneSizeIsRefused) {
    // Among these are further text after a complete array, a cut-off UTF-8 sequence, very deep
    // nesting, and an array that is valid but too large.
    const std::string files[] = {"",
                                 "<html>",
                                 "null",
                                 "7",
                                 R"("text")",
                                 "{}",
                                 "[{",
                                 "[] []",
                                 "[\"\xC3\"]",
                                 std::string(100'000, '[') + std::string(100'000, ']'),
                                 "[" + std::string(5'000'000, ' ') + "]"};
    for (const auto& file : files) EXPECT_FALSE(LoadDictionary(file)) << file.substr(0, 20);
    // An empty table is still a loaded one.
    EXPECT_TRUE(LoadDictionary("[]"));
}

}  // namespace
}  // namespace brinvale
