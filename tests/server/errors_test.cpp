/*
 * Feeds the client errors, failed posts and malformed messages, and checks what the player sees
 * and what stays untouched. Errors from the server lead to a dialog, an event or a report,
 * depending on the word they carry. The later tests send input that cannot be read and expect it
 * to change nothing, apart from null values, which leave defaults in place.
 */
#include "gateway.h"
#include "server/message.h"
#include "server/operations/account.h"
#include "server/operations/town.h"
#include "server/operations/worldmap.h"

namespace brinvale {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;

// Looks the title up in the gateway's own language data, so the tests need not repeat the
// translated text.
std::string Title(const Gateway& gateway, DictionaryKeys key) {
    return gateway.data.foundation.language.GetTranslation(key);
}

TEST(ServerErrors, AnUnknownWordIsReportedThenRestartsAndNeverReconnects) {
    Gateway gateway(ServerProtocol::WSS, false);
    gateway.stage.device.shell.facts.debugBuild = true;
    gateway.Accept();
    gateway.Push("error", R"("error":"on_fire")");
    // After an error the lost socket is not replaced, so there is still one connection.
    gateway.Break();

    EXPECT_EQ(gateway.stage.device.network.connections.size(), 1u);
    EXPECT_EQ(gateway.LastPost().request.url, "https://game.test/debug_log");
    // The report goes by HTTP even though the game uses a socket. This device never registered, so
    // both credentials are empty.
    EXPECT_THAT(*gateway.LastPost().request.form,
                ElementsAre(Pair("user_id", ""), Pair("access_token", ""),
                            Pair("app_version", "1.0.0"), Pair("log", "recent lines")));
    gateway.Answer(R"({"debug":"logged"})");
    EXPECT_EQ(gateway.reportsStored, 1);

    ASSERT_EQ(gateway.Dialogs().size(), 1u);
    EXPECT_THAT(gateway.Dialogs()[0].message, EndsWith("\non_fire"));
    // The dialog is still open when another gateway arrives. Its choice has to work all the same
    // and restart once.
    gateway.AddGateway(ServerProtocol::WSS);
    gateway.stage.device.shell.Choose();
    EXPECT_EQ(gateway.restarts, 1);
}

TEST(ServerErrors, AnErrorWithoutAWordIsUnknownAndAFailedReportIsSilent) {
    Gateway gateway;
    gateway.SignIn().Push("error");
    // This answers the report itself. Its failure must not raise a second dialog or another
    // report, which could otherwise go on forever.
    gateway.Answer("<html>", 500);
    EXPECT_EQ(gateway.Dialogs().size(), 1u);
    EXPECT_EQ(gateway.Posts().size(), 1u);
    EXPECT_EQ(gateway.reportsStored, 0);
}

TEST(ServerErrors, AnInvalidatedAccountOnlyRaisesItsEvent) {
    Gateway gateway(ServerProtocol::HTTP);
    const int& invalidated = gateway.Count(gateway.data.connection.onAccountInvalidated);
    // The error word is read despite the 403 status. It causes no report, so the start-up request
    // remains the only post.
    gateway.Answer(R"({"error":"account_invalidated"})", 403);
    EXPECT_EQ(invalidated, 1);
    EXPECT_EQ(gateway.Posts().size(), 1u);
    EXPECT_TRUE(gateway.Dialogs().empty());
}

TEST(ServerErrors, TheUpdateDialogWaitsForTheLanguage) {
    Gateway gateway;
    const int& languageAsked = gateway.Count(gateway.data.startup.onStartLoadingLocalization);
    gateway.Accept();
    // The error comes before any texts are loaded, so the language is asked for first and the
    // dialog held back until it is there.
    gateway.Push("error", R"("error":"app_needs_update")");
    EXPECT_EQ(languageAsked, 1);
    EXPECT_TRUE(gateway.Dialogs().empty());

    gateway.data.startup.onLocalizationFinished.Raise();
    // Raised twice to show that the waiting dialog opens only once.
    gateway.data.startup.onLocalizationFinished.Raise();
    ASSERT_EQ(gateway.Dialogs().size(), 1u);
    gateway.stage.device.shell.Choose();
    EXPECT_THAT(gateway.stage.device.shell.links,
                ElementsAre("market://details?id=com.Korvanti.Brinvale"));
    // The choice opens the store page instead of restarting, as a restart would only meet the same
    // error.
    EXPECT_EQ(gateway.restarts, 0);
}

TEST(ServerErrors, EveryFailedPostEndsInAReloadDialog) {
    using enum DictionaryKeys;
    // One way for a post to fail and the title it leads to. A status of 0 means that no response
    // came, and timeOut then decides between the titles.
    struct Case {
        int status;
        const char* body;
        HttpTimeOut timeOut;
        DictionaryKeys title;
    };
    const Case cases[] = {
        {0, "", HttpTimeOut::None, no_internet_connection_dialog_title},
        {0, "", HttpTimeOut::Waiting, time_out_title},
        {0, "", HttpTimeOut::Connecting, connection_time_out_title},
        {502, "{}", HttpTimeOut::None, no_internet_connection_dialog_title},
        {200, "<html>", HttpTimeOut::None, no_internet_connection_dialog_title},
        {200, R"({"stats":3})", HttpTimeOut::None, no_internet_connection_dialog_title},
        {200, R"({"error":"invalid_username"})", HttpTimeOut::None,
         server_error_needs_update_title},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.body);
        // Each case ends in a dialog and a restart, so each needs a fresh gateway for its counts.
        Gateway gateway(ServerProtocol::HTTP);
        const int& signedIn = gateway.Count(gateway.data.connection.userDataResponseEvent);
        // Set before the failure is delivered, because it has to be known when the title is
        // chosen.
        gateway.LastPost().transfer->timeOut = failure.timeOut;
        if (failure.status == 0) gateway.LastPost().Fail("no route");
        gateway.Answer(failure.body, failure.status);

        EXPECT_EQ(signedIn, 0);
        ASSERT_EQ(gateway.Dialogs().size(), 1u);
        EXPECT_EQ(gateway.Dialogs()[0].title, Title(gateway, failure.title));
        gateway.stage.device.shell.Choose();
        EXPECT_EQ(gateway.restarts, 1);
    }
}

TEST(ServerErrors, AnInvalidUserNameNeverPassesAsAnotherSettingsReply) {
    Gateway gateway(ServerProtocol::HTTP);
    gateway.SignIn()->Operations<AccountOperations>().SettingsUpdate_SoundMusic(true);
    const int& updated = gateway.Count(gateway.data.account.onMusicSettingUpdated);
    // The reply to a change of sound has the error meant for names. It must not count as a
    // successful update, so the event stays silent and a dialog opens.
    gateway.Answer(R"({"error":"invalid_username"})");
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(gateway.Dialogs().size(), 1u);
}

TEST(BadInput, AnUnreadableMessageIsDroppedWholeAndNeverQuoted) {
    // A good beginning, with a name that can be recognised. Each text built on it goes wrong only
    // later, so a client that applied values while reading would already have changed the
    // location.
    const std::string opening = R"({"response":"location_select","location":{"name":"secret"},)";
    // Among the faults are 3000000000, which is above the 32-bit limit of 2147483647, a byte C3
    // that starts a two-byte UTF-8 letter without finishing it, nesting 100,000 deep, and a text
    // longer than maxSize.
    const std::string texts[] = {
        "",
        R"(["secret"])",
        opening,
        opening + R"("equipment":[]})",
        opening + R"("equipment":{"level":"secret"}})",
        opening + R"("equipment":{"level":1.5}})",
        opening + R"("equipment":{"level":3000000000}})",
        opening + R"("equipment":{"max_power":-1}})",
        opening + "\"cut\":\"\xC3\"}",
        opening + R"("deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        opening + R"("long":")" + std::string(Message::maxSize, 'a') + "\"}",
    };
    for (const std::string& text : texts) {
        // Some texts are huge, so only their first 100 characters are shown with a failure.
        SCOPED_TRACE(text.substr(0, 100));
        Gateway gateway;
        gateway.SignIn()->Operations<WorldMapOperations>().LocationSelect("dalalven");
        gateway.Prefs().SetInt("location_pack_purchased", 1);
        const int& switched = gateway.Count(gateway.data.worldmap.onStartedSwitchingLocation);
        gateway.Socket().Push(text);
        gateway.stage.RunFrame();

        EXPECT_EQ(switched, 0);
        EXPECT_EQ(gateway.data.worldmap.playerLocationName.Value, "");
        // The flag set above has to survive, as a dropped reply may not have side effects.
        EXPECT_TRUE(gateway.Prefs().HasKey("location_pack_purchased"));
        EXPECT_EQ(gateway.stage.Logged("Dropped"), 1);
        // The log tells of the drop but must not repeat any of the message.
        EXPECT_EQ(gateway.stage.Logged("secret"), 0);
    }
}

TEST(BadInput, AnUnreadableEquipmentRequirementChangesNothing) {
    Gateway gateway;
    gateway.SignIn()->Operations<TownOperations>().EquipmentInfo();
    // The requirement is JSON inside a string, and here it is cut short. Although level 4 is
    // readable, the level stays 0.
    gateway.Push("equipment_info",
                 R"("current":{"level":4},"upgrade":{"level":5,"requirement":"{"})");
    EXPECT_EQ(gateway.data.town.playerEquipment.equipment.level, 0);
}

TEST(BadInput, NullKeepsTheDefault) {
    const auto board =
        Message(R"({"orders":[null,{"available_in":null,"reward":2.0}],"next_day":null})")
            .Read<OrderBoardResponse>();
    ASSERT_EQ(board.orders.size(), 2u);
    // A null order still takes its place in the list, filled with defaults. In the second order
    // 2.0 passes as the whole number 2, whereas 1.5 is refused in the test above.
    EXPECT_EQ(board.orders[0].unlock_requirement.stars, -1);
    EXPECT_EQ(board.orders[1].available_in, -2);
    EXPECT_EQ(board.orders[1].reward, 2);
}

TEST(BadInput, TextThatIsNotUtf8IsStillSentAsJson) {
    // The newline is escaped, and the lone byte C3 is replaced by EF BF BD, which is U+FFFD in
    // UTF-8.
    EXPECT_EQ(JsonQuoted("a\n\xC3"), "\"a\\n\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace brinvale
