/*
 * Tests accounts on the development server, from signing in to names, settings, profiles, reports
 * and downloads. Requests go out through Ask, or through Post as web forms, and what was kept is
 * read back from replies, the store or the database file. Signing in with other credentials
 * changes whom the session speaks for, so the order of requests matters in tests with two players.
 * The tests of persistence close one Playground before opening another on the same file.
 */
#include "rules/text.h"
#include "rules/tokens.h"
#include "server_fixture.h"

#include <filesystem>
#include <set>

namespace brinvale::devserver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(NewPlayer, NeedsTheRightTokenForEverything) {
    const Json other = Ask("user_register");
    // This is a real user id with a token that is valid, but for somebody else.
    const Json borrowed = {{"user_id", credentials["user_id"]},
                           {"access_token", other["access_token"]}};
    const Json injected = {{"user_id", "1 OR 1=1"}, {"access_token", "' OR ''='"}};
    for (const Json& wrong : {borrowed, injected, Json()}) {
        // A proper sign-in comes before each wrong one, so the refusal of user_data shows that a
        // failed attempt also ends the session that was open.
        Ask("user_auth", credentials);
        EXPECT_EQ(Refused("user_auth", wrong), "account_invalidated");
        EXPECT_EQ(Refused("user_data"), "not_signed_in");
    }
    // Post sends the fixture's credentials along, so replacing them is enough to test the form
    // route.
    credentials = borrowed;
    EXPECT_EQ(Post("/sandbox_purchase", {{"product_id", "gold_100"}})["error"],
              "account_invalidated");
}

TEST(Persistence, KeepsProgressAndOnlyTheHashOfTheToken) {
    // The random token in the name keeps runs from meeting each other's files.
    const std::string file = testing::TempDir() + NewToken() + ".sqlite";
    Json credentials, before;
    {
        // The block closes the first store before the file is read as raw bytes and opened again.
        Playground first("new", 1, file);
        first.Cast();
        first.Catch();
        credentials = first.credentials;
        before = first.Ask("user_data");
    }
    const std::string token = credentials["access_token"];
    EXPECT_THAT(*FileContents(file), Not(HasSubstr(token)));
    EXPECT_THAT(*FileContents(file), HasSubstr(HashToken(token)));
    {
        Playground second("new", 1, file);
        // Both playgrounds use seed 1, so equal tokens would mean that they were drawn from the
        // seeded dice.
        EXPECT_NE(second.credentials["access_token"], token) << "the seed decides no token";
        second.Ask("user_auth", credentials);
        EXPECT_EQ(second.Ask("user_data"), before);
        // Without any progress the comparison above could pass on two blank accounts.
        EXPECT_GT(before["stats"]["stars"], 0);
    }
    std::filesystem::remove(file);
}

TEST_F(NewPlayer, GetsAnErrorForMalformedInput) {
    // Brackets nested 100,000 deep would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    // The messages range from broken JSON and wrong types to numbers that are negative or too
    // large. The padded user_data request is valid JSON and is refused for its length alone.
    const std::string messages[] = {
        "",
        "[]",
        "{\"request\":",
        R"({"request":7})",
        R"({"request":"duel_search"})",
        "{\"request\":\"\xff\"}",
        R"({"request":)" + nested + "}",
        R"({"request":"user_data"})" + std::string(maxRequestBytes, ' '),
        R"({"request":"fish_cast","big_fish_bonus":"99999999999"})",
        R"({"request":"fish_cast","big_fish_bonus":"0","duel_id":"99999999999999999999"})",
        R"({"request":"fish_cast","big_fish_bonus":"0","boosters":"gold"})",
        R"({"request":"shop_buy_bucks","bucks":"-500"})",
        R"({"request":"currency_exchange_2","bucks":"-500","gold":"-50"})",
        R"({"request":"settings_update","avatar":"11"})",
        R"({"request":"settings_update","language":"../x"})",
    };
    for (const std::string& message : messages) {
        Json reply = Json::parse(connection->Answer(message));
        EXPECT_EQ(reply["response"], "error") << message.substr(0, 80);
        // A general server_error does not count: the refusal must have a more specific name.
        EXPECT_NE(reply["error"], "server_error") << message.substr(0, 80);
    }
    // These are escapes cut short, escapes that are not hexadecimal, one with a sign that a
    // lenient number parser would take, and a field without an equals sign.
    for (const char* form : {"a=%", "a=%4", "a=%zz", "a=%-1", "word"}) {
        EXPECT_THAT(server.Answer({"/user_register", form}).body, HasSubstr("malformed_request"));
    }
    EXPECT_EQ(Post("/settings_update", {{"username", "abc\xff"}})["error"], "invalid_username");
    // The session must still answer after all these errors.
    Ask("user_data");
}

TEST_F(NewPlayer, IsServedOverFormPostsToo) {
    // A form reply is the bare list, while the same data in a session's reply sits under a key.
    EXPECT_EQ(Post("/bait_list"), Ask("bait_list")["baits"]);
    EXPECT_EQ(Post("/location_list"), Ask("location_list")["locations"]);
    EXPECT_EQ(Post("/location_fish"), Ask("location_fish")["fishes"]);
    EXPECT_EQ(Post("/currency_exchange", {{"bucks", "31"}})["gold_price"], 4);
    EXPECT_EQ(Post("/user_buildings")["home"]["upgrade_time_left"], -1);
    // The text contains the characters that have a meaning in form encoding, so it arrives intact
    // only if both sides escape and decode them.
    EXPECT_EQ(Post("/debug_log", {{"log", "a&b=c+d\n"}})["debug"], "logged");
    EXPECT_THAT(store.Reports("log"), ElementsAre("a&b=c+d\n"));
}

TEST_F(NewPlayer, RenamesOnceForFreeAndThenForPearls) {
    const auto rename = [&](const std::string& name) {
        return Ask("settings_update", {{"username", name}});
    };
    EXPECT_EQ(rename("x")["error"], "invalid_username");
    // This succeeds although the player cannot pay, so the refused name before it did not use up
    // the free change.
    EXPECT_EQ(rename("Åsa of the Long Rivers")["username_free_change"], false);
    EXPECT_EQ(Refused("settings_update", {{"username", "Asa"}}), "not_enough_pearls");

    Ask("user_auth", Ask("user_register"));
    Json taken = rename("Åsa of the long rivers");
    EXPECT_EQ(taken["username_error"], "already_exists");
    // The digit takes the place of the last letter here, keeping the name at 22 characters, while
    // a shorter name such as marlinmaggie has it appended.
    EXPECT_EQ(rename(taken["username_suggestion"])["username"], "Åsa of the long river2");
    // Me() still means the first player, whose credentials the fixture holds, although the second
    // one is asking.
    EXPECT_EQ(Ask("profile_get", {{"username", Me().username}})["is_self"], false);

    Ask("user_auth", credentials);
    Own("pearls", 4);
    // Four pearls become one: a change after the free one costs three.
    EXPECT_EQ(rename("Asa")["pearls"], 1);
}

/// No two anglers of the rankings have one name, whatever its case.
void ExpectNamesApart(const Json& rankings) {
    std::set<std::string> names;
    for (const Json& row : rankings) {
        // insert returns false for a name already in the set, so Åsa and åsa, which fold to the
        // same text, fail at the second row.
        EXPECT_TRUE(names.insert(FoldCase(row["username"].get<std::string>())).second)
            << row["username"];
    }
}

TEST_F(NewPlayer, TakesNoNameThatARivalOrAnotherPlayerHasInOtherLetters) {
    const auto rename = [&](const std::string& name) {
        return Ask("settings_update", {{"username", name}});
    };
    EXPECT_FALSE(rename("Åsa").contains("username_error"));
    const Json rival = Ask("rankings")["rankings"][0];
    // The names tried below are variants of this rival's, so the test stops if another one leads.
    ASSERT_EQ(rival["username"], "MarlinMaggie");

    Ask("user_auth", Ask("user_register"));
    const std::string before = Ask("settings_get")["username"];
    for (const char* name : {"marlinmaggie", "MARLINMAGGIE", "MarlinMaggie", "åsa", "ÅSA"}) {
        // Sending each name twice shows that a refusal leaves nothing behind that would let the
        // second attempt through.
        for (int sent = 0; sent < 2; ++sent) {
            const Json taken = rename(name);
            EXPECT_EQ(taken["username_error"], "already_exists") << name;
            EXPECT_EQ(taken["username"], before) << name;
        }
    }
    EXPECT_EQ(rename("marlinmaggie")["username_suggestion"], "marlinmaggie2");
    EXPECT_EQ(Ask("settings_get")["username"], before);
    // Writes capitals over the fourth to sixth letters of the player's present name. The player's
    // own entry must not count as a name already taken.
    EXPECT_EQ(rename(before.substr(0, 3) + "LER" + before.substr(6))["username_free_change"], false)
        << "the player's own name in other letters";

    // A rival is found in any case too, and the reply keeps the rival's own spelling.
    const Json profile = Ask("profile_get", {{"username", "marlinmaggie"}});
    EXPECT_EQ(profile["username"], "MarlinMaggie");
    EXPECT_EQ(profile["total_stars"], rival["stars"]);
    Own("stars", 1);
    ExpectNamesApart(Ask("rankings")["rankings"]);
    ExpectNamesApart(Ask("competition_rankings")["rankings"]);
}

TEST(Persistence, GivesANumberToANameThatAnOlderStoreHeldTwice) {
    const std::string file = testing::TempDir() + NewToken() + ".sqlite";
    std::vector<Player> before;
    {
        Playground old("new", 1, file);
        // As names were kept before they were unique whatever their case.
        for (const char* name : {"Åsa", "åsa", "marlinmaggie", "Marlinmaggie2"}) {
            const PlayerId id = std::stoll(old.Ask("user_register")["user_id"].get<std::string>());
            // Edits the store directly, because a rename request would refuse these names. Each
            // player gets a different number of stars, so mixed-up belongings would show.
            old.store.Edit(id, [&](Player& player) {
                player.username = name;
                player.owned["stars"] = 100 + int(id);
            });
        }
        before = old.store.Everyone();
    }
    Playground opened("new", 1, file);
    const std::vector<Player> after = opened.store.Everyone();
    // Opening the second Playground registers one more player, which is why the loop covers only
    // those from before.
    ASSERT_EQ(after.size(), before.size() + 1);
    std::vector<std::string> names;
    for (size_t i = 0; i < before.size(); ++i) {
        names.push_back(after[i].username);
        EXPECT_EQ(after[i].id, before[i].id);
        EXPECT_EQ(after[i].owned, before[i].owned) << "nothing else changes";
    }
    // The earlier holder keeps the name and the later one gets a number. marlinmaggie clashes with
    // the rival MarlinMaggie, and since Marlinmaggie2 is taken as well, it moves on to 3.
    EXPECT_THAT(names,
                ElementsAre(before[0].username, "Åsa", "åsa2", "marlinmaggie3", "Marlinmaggie2"));
    ExpectNamesApart(opened.Ask("rankings")["rankings"]);
    std::filesystem::remove(file);
}

TEST_F(NewPlayer, KeepsSettings) {
    // Two separate updates show that the second leaves the first one's value alone, and sound_fx
    // that an unsent setting stays as it was.
    Ask("settings_update", {{"sound_music", "0"}});
    Ask("settings_update", {{"weight_unit", "lbs"}});
    Json settings = Ask("user_data")["settings"];
    EXPECT_EQ(settings["sound_music"], false);
    EXPECT_EQ(settings["sound_fx"], true);
    EXPECT_EQ(settings["weight_unit"], "lbs");
}

/// A key's text in a language file as the server hands it out; empty when it has none.
std::string TextIn(const std::string& file, const std::string& key) {
    for (const Json& item : Json::parse(file)) {
        if (item["key"] == key) return item["value"];
    }
    return {};
}

TEST_F(NewPlayer, HandsEachLanguageItsOwnFile) {
    const std::string german = server.Answer({"/json/brin-vale/de/2"}).body;
    const std::string english = server.Answer({"/json/brin-vale/en/2"}).body;
    EXPECT_EQ(german, FileContents(BRINVALE_SERVER_CONTENT "/languages/de.json"));
    EXPECT_EQ(TextIn(german, "mainUI_cast_btn"), "Auswerfen");
    EXPECT_EQ(TextIn(german, "fish_esox_lucius"), "Hecht");
    EXPECT_EQ(TextIn(german, "fish_location_konigssee"), "Königssee");
    EXPECT_EQ(TextIn(german, "country_de"), "Deutschland");
    EXPECT_EQ(TextIn(english, "country_de"), "Germany");
    // Each language is named in its own words, whatever the file's language.
    for (const std::string& file : {german, english}) {
        EXPECT_EQ(TextIn(file, "language_de"), "Deutsch");
        EXPECT_EQ(TextIn(file, "language_cs"), "Čeština");
        EXPECT_EQ(TextIn(file, "language_el"), "Ελληνικά");
    }
}

TEST_F(NewPlayer, TellsNamesApartIgnoringTheCaseOfEveryLetter) {
    EXPECT_EQ(Ask("settings_update", {{"username", "Ödön Ürgé"}})["username"], "Ödön Ürgé");
    Ask("user_auth", Ask("user_register"));
    // Every letter has its case swapped, so folding only the English letters would miss the match.
    EXPECT_EQ(Ask("settings_update", {{"username", "öDÖN üRGÉ"}})["username_error"],
              "already_exists");
    EXPECT_EQ(Ask("profile_get", {{"username", "ödön ürgé"}})["username"], "Ödön Ürgé");
}

TEST_F(NewPlayer, ShowsProfilesOfAnyoneByName) {
    Cast();
    Catch();
    Json own = Ask("profile_get");
    EXPECT_EQ(own["username"], Me().username);
    EXPECT_EQ(own["is_self"], true);
    EXPECT_EQ(own["is_online"], true);
    EXPECT_EQ(own["country"], "us");
    EXPECT_EQ(own["fish_caught"], 1);
    // The name is copied before the session passes to another player, who then asks for it.
    const std::string name = Me().username;

    Ask("user_auth", Ask("user_register"));
    for (const auto& [minutes, online] : {std::pair{0, true}, {5, true}, {6, false}}) {
        SCOPED_TRACE(minutes);
        // The clock goes back after each case, so every gap counts from the same last request;
        // otherwise the minutes would add up. A gap of exactly five minutes still counts as
        // online.
        const int64_t seen = now;
        now += minutes * 60;
        Json other = Ask("profile_get", {{"username", name}});
        EXPECT_EQ(other["is_self"], false);
        EXPECT_EQ(other["is_online"], online);
        EXPECT_EQ(other["fish_caught"], 1);
        now = seen;
    }

    // A name that nobody has gives a blank profile and no error.
    Json unknown = Ask("profile_get", {{"username", "Nobody Here"}});
    EXPECT_EQ(unknown["is_online"], false);
    EXPECT_EQ(unknown["is_self"], false);
    EXPECT_EQ(unknown["username"], "Nobody Here");
    EXPECT_EQ(unknown["fish_caught"], 0);
    EXPECT_EQ(unknown["country"], "");
}

TEST(Registration, TakesTheCountryFromTheServersLocale) {
    // What follows a dot or an at sign is dropped, and the part after the underscore is the
    // country: sr_RS@latin gives rs. Where no plain country code is left, the answer is us.
    const std::pair<const char*, const char*> locales[] = {
        {"de_DE.UTF-8", "de"}, {"pt_BR", "br"}, {"sr_RS@latin", "rs"}, {"C.UTF-8", "us"},
        {"POSIX", "us"},       {"", "us"},      {"en_", "us"},         {"de_DE_x.UTF-8", "us"},
    };
    for (const auto& [locale, country] : locales)
        EXPECT_EQ(CountryOfLocale(locale), country) << locale;

    Store store;
    Dice dice(1);
    GameServer server(
        {BRINVALE_SERVER_CONTENT, store, dice, [] { return mondayNoon; }, "new", "de"});
    GameServer::Session session(server);
    Json credentials = Json::parse(session.Answer(R"({"request": "user_register"})"));
    // The registration reply already holds the id and the token, so adding the request's name
    // turns it into a sign-in.
    credentials["request"] = "user_auth";
    session.Answer(credentials.dump());
    EXPECT_EQ(Json::parse(session.Answer(R"({"request": "profile_get"})"))["country"], "de");
}

TEST_F(NewPlayer, KeepsThePushIdOfTheDevice) {
    EXPECT_EQ(Ask("settings_get")["push_token"], false);
    const std::string id = "sandbox-0123456789abcdef";
    for (int sent = 0; sent < 2; ++sent) {
        EXPECT_EQ(Ask("settings_update", {{"push_token", id}})["push_token"], true);
    }
    EXPECT_EQ(Me().pushToken, id);
    EXPECT_EQ(Ask("settings_get")["push_token"], true);
    EXPECT_EQ(Ask("user_data")["settings"]["push_token"], true);
    // 192 letters and 8 other permitted characters make 200, the greatest length; one more is
    // refused below.
    const std::string longest = std::string(192, 'a') + "1:2._-AZ";
    EXPECT_EQ(Ask("settings_update", {{"push_token", longest}})["push_token"], true);

    // The explicit length of 3 keeps the zero byte inside the string, which would otherwise end
    // after its first letter.
    for (const std::string& wrong :
         {longest + "x", std::string("a b"), std::string("a\0b", 3), std::string("ü")}) {
        EXPECT_EQ(Refused("settings_update", {{"push_token", wrong}}), "invalid_push_token");
    }
    EXPECT_EQ(Me().pushToken, longest);
    // An empty id removes the stored one. Replies only tell whether there is an id, not what it
    // is.
    EXPECT_EQ(Ask("settings_update", {{"push_token", ""}})["push_token"], false);
}

TEST_F(NewPlayer, KeepsErrorReportsCutToLength) {
    // The client sends the end of its log, at most 65,000 units of text.
    std::string log;
    // Nearly every character takes two bytes, so a limit counted in bytes would cut this log
    // although it has exactly 65,000 characters.
    for (int letter = 0; letter < 65'000; ++letter) log += letter % 100 == 99 ? "\n" : "ö";
    // The longer text begins with the whole log, so cutting it correctly gives back the same
    // string.
    std::string longer = log;
    for (int letter = 0; letter < 200'000; ++letter) longer += "ä";
    for (int sent = 0; sent < 2; ++sent) {
        EXPECT_EQ(Post("/debug_log", {{"log", log}})["debug"], "logged");
        EXPECT_EQ(Ask("debug_log", {{"log", longer}})["debug"], "logged");
    }
    const auto kept = store.Reports("log");
    ASSERT_EQ(kept.size(), 4u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of about 130,000 bytes.
    for (const std::string& report : kept) EXPECT_TRUE(report == log) << report.size() << " bytes";
}

TEST_F(NewPlayer, KeepsFeedbackCutToLength) {
    EXPECT_EQ(Refused("player_feedback", {{"feedback", ""}}), "empty_feedback");
    EXPECT_EQ(Ask("player_feedback", {{"feedback", "Lovely <b>fish</b> & more"}})["feedback"],
              "saved");
    std::string longest;
    for (int letter = 0; letter < 2500; ++letter) longest += "é";
    EXPECT_EQ(Post("/player_feedback", {{"feedback", longest}})["feedback"], "saved");
    // Of 120 logs 100 are kept, and they must not push out the feedback, so the limit applies to
    // each kind separately.
    for (int log = 0; log < 120; ++log) Post("/debug_log", {{"log", "x"}});

    const auto kept = store.Reports("feedback");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], "Lovely <b>fish</b> & more");
    // The limit is 2,000 characters, which is 4,000 bytes here because each é takes two.
    EXPECT_EQ(kept[1], longest.substr(0, 2000 * std::string("é").size()));
    EXPECT_EQ(store.Reports("log").size(), 100u);
}

TEST_F(NewPlayer, DownloadsContentAndNothingElse) {
    const std::string bundles = "/downloads/asset_bundles/standalone/";
    // A bundle is a zip archive, and those begin with PK.
    EXPECT_THAT(server.Answer({bundles + "dalalven_bait_v1"}).body, testing::StartsWith("PK"));
    // A language without a file of its own gets the English one.
    EXPECT_EQ(server.Answer({"/json/brin-vale/sv/2"}).body,
              FileContents(BRINVALE_SERVER_CONTENT "/languages/en.json"));

    // Covers a folder, a missing bundle, steps upwards both plain and percent-encoded, an absolute
    // path and a missing language. The length 18 keeps the zero byte and the x after a valid
    // bundle name, so a path cut at the zero byte would be found.
    const std::string outside[] = {
        bundles,
        bundles + "atlantis_scene_v1",
        bundles + "../tables/fish.tsv",
        bundles + "..%2Ftables%2Ffish.tsv",
        bundles + "/etc/passwd",
        bundles + std::string("dalalven_bait_v1\0x", 18),
        "/assets/offer-/../offer-2.png",
        "/json/brin-vale/../languages/en/2",
        "/json/brin-vale/2",
        "/tables/fish.tsv",
    };
    for (const std::string& path : outside) EXPECT_EQ(server.Answer({path}).status, 404) << path;
}

}  // namespace
}  // namespace brinvale::devserver
