/*
 * Drives the language manager with a download that is only recorded: the requested id and the
 * callback are kept, and the test delivers the file when it chooses. Handlers count successes and
 * failures, while the language object shows which table is in force.
 */
#include "foundations/language/localization_manager.h"

#include <gmock/gmock.h>

#include "foundations/language/language_dictionary_definition.h"
#include "support/stage.h"

namespace brinvale {
namespace {

class Localization : public testing::Test {
protected:
    Localization() {
        manager.onLocalizationFinished.Add(stage.scene, [this] { ++finished; });
        manager.onLocalizationFailed.Add(stage.scene, [this] { ++failed; });
    }

    // These come before the manager, which is built from them and sees later changes to chosen.
    std::string chosen;
    std::string requested;
    LocalizationManager::DownloadLanguageCallback deliver;
    LanguageDictionaryDefinition language;
    int finished = 0;
    int failed = 0;
    Stage stage;
    LocalizationManager& manager =
        stage.scene.AddChild("Localization")
            .Add<LocalizationManager>(
                {chosen, language, [this](const std::string& id, auto callback) {
                     requested = id;
                     deliver = callback;
                 }});
};

TEST_F(Localization, TheSettingsWinOverTheDevice) {
    // The language part of fil_PH must not be cut to two letters, which would read as fi. An id
    // from the settings is passed on as it stands.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "pt_BR", "pt"},  {"", "nb_NO.UTF-8", "no"}, {"", "hr", "sr"},
        {"", "ja_JP", "en"},  {"", "fil_PH", "en"},      {"", "", "en"},
        {"xx", "de_DE", "xx"}};
    for (const auto& [setting, locale, id] : cases) {
        chosen = setting;
        stage.device.shell.facts.locale = locale;
        manager.LoadLanguageFromSettings();
        EXPECT_EQ(requested, id) << locale;
    }
}

TEST_F(Localization, AFileReplacesTheTableAndAnythingElseIsAFailure) {
    language.SetLanguage({{"old", "Old"}});
    manager.LoadLanguage("en");
    deliver("<html>Sign in to this network</html>");
    EXPECT_EQ(std::pair(finished, failed), std::pair(0, 1));
    // A refused file leaves the table in force untouched; an accepted one replaces it whole, so
    // old then comes back as its own key.
    EXPECT_EQ(language.GetTranslation("old"), "Old");

    deliver(R"([{"key": "hello", "value": "Hello, {name}"}])");
    EXPECT_EQ(std::pair(finished, failed), std::pair(1, 1));
    EXPECT_EQ(language.Format("hello", "Ann"), "Hello, Ann");
    EXPECT_EQ(language.GetTranslation("old"), "old");
}

TEST_F(Localization, AFileThatArrivesAfterARestartIsIgnored) {
    manager.LoadLanguage("en");
    manager.Object().Destroy();
    stage.RunFrame();
    // An empty array is a valid file, so an unloaded language shows that it was ignored, not
    // refused.
    deliver("[]");
    EXPECT_FALSE(language.IsLoaded());
}

TEST_F(Localization, TheConnectionDialogsReadWellBeforeAnyFileHasArrived) {
    EXPECT_EQ(language.GetTranslation(DictionaryKeys::no_internet_connection_dialog_title),
              "No Connection");
    EXPECT_THAT(stage.log, testing::IsEmpty());
}

}  // namespace
}  // namespace brinvale
