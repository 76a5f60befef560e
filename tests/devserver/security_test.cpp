/*
 * Checks how an account is tied to a mail address and won back on another device, along with the
 * codes and letters this takes. A request to secure or recover puts a letter into the fixture's
 * list, the test reads the code out of the newest one, and a verify request hands it back. Time
 * moves only when a test adds to the clock, which is how the limits on mailing, guessing and the
 * life of a code are reached to the second. The last tests look at the stored file, the wording of
 * letters and the spread of codes.
 */
#include "rules/mail.h"
#include "rules/text.h"
#include "rules/tokens.h"
#include "server_fixture.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace brinvale::devserver {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int64_t minute = 60;
const std::string address = "Angler.One@Example.org";

/// A player with an address to secure, and a mailbox to read.
struct Mailroom : NewPlayer {
    // These helpers go through Ask, so a wrong code or address must still come back as a reply of
    // the request's own name, with the reason in secure_error or recover_error.
    Json Secure(const std::string& email) { return Ask("account_secure", {{"email", email}}); }
    Json SecureVerify(const std::string& email, const std::string& code) {
        return Ask("account_secure_verify", {{"email", email}, {"code", code}});
    }
    Json Recover(const std::string& email) { return Ask("account_recover", {{"email", email}}); }
    Json RecoverVerify(const std::string& email, const std::string& code, bool confirm = false) {
        Json fields = {{"email", email}, {"code", code}};
        // Without this field a correct code is only acknowledged with please_confirm; the account
        // changes hands when it is present.
        if (confirm) fields["confirm"] = "1";
        return Ask("account_recover_verify", fields);
    }

    /// The code in the newest letter.
    std::string MailedCode() {
        EXPECT_FALSE(letters.empty());
        if (letters.empty()) return "";
        std::smatch found;
        const std::string& text = letters.back().text;
        EXPECT_TRUE(std::regex_search(text, found, std::regex("\\b[0-9]{4}\\b"))) << text;
        return found.str();
    }
    // Gives the next code and keeps the leading zeros: 0042 becomes 0043, and 9999 wraps round to
    // 0000.
    static std::string WrongCode(const std::string& code) {
        return fmt::format("{:04}", (std::stoi(code) + 1) % 10'000);
    }

    /// Secures the player's account with the address.
    void SecureWith(const std::string& email) {
        EXPECT_EQ(Secure(email)["secure_ok"], "verification_sent");
        EXPECT_EQ(SecureVerify(email, MailedCode())["secure_ok"], "secured");
    }

    /// Registers another player on a new connection, as a wiped device does.
    Json NewDevice() {
        connection = std::make_unique<GameServer::Session>(server);
        Json other = Ask("user_register");
        // What is left is the user_id and token in the form that user_auth takes.
        other.erase("response");
        Ask("user_auth", other);
        return other;
    }
};

TEST_F(Mailroom, SecuresTheAccountWithTheMailedCode) {
    EXPECT_EQ(Ask("settings_get")["secured_account"], false);
    EXPECT_EQ(Secure(address)["secure_ok"], "verification_sent");
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].to, address);
    EXPECT_EQ(letters[0].subject, "Secure your Brinvale account");
    const std::string code = MailedCode();

    // Asked again, even in another case, no new mail goes out and the code stays.
    now += 59;
    EXPECT_EQ(Secure("angler.one@example.ORG")["secure_ok"], "verification_sent");
    EXPECT_EQ(letters.size(), 1u);
    // A single wrong guess does not spoil the code, as the next line shows.
    EXPECT_EQ(SecureVerify(address, WrongCode(code))["secure_error"], "invalid_code");
    EXPECT_EQ(SecureVerify(address, code)["secure_ok"], "secured");
    EXPECT_EQ(Ask("settings_get")["secured_account"], true);
    EXPECT_EQ(Ask("user_data")["settings"]["secured_account"], true);

    // The same request again, at once and much later, finds the account secured.
    EXPECT_EQ(SecureVerify(address, code)["secure_ok"], "secured");
    // Three hours is longer than a code lives, so this success rests on the account being secured
    // already and not on the code.
    now += 3 * 60 * minute;
    EXPECT_EQ(SecureVerify(address, code)["secure_ok"], "secured");

    // The code is used up; the player's own address gets a new one.
    EXPECT_EQ(Secure(address)["secure_ok"], "verification_sent");
    ASSERT_EQ(letters.size(), 2u);
    const std::string second = MailedCode();
    // Codes are drawn at random, so once in 10,000 runs the second equals the first and the old
    // one would rightly be accepted.
    if (second != code) {
        EXPECT_EQ(SecureVerify(address, code)["secure_error"], "invalid_code");
    }
    EXPECT_EQ(SecureVerify(address, second)["secure_ok"], "secured");
}

TEST_F(Mailroom, GivesEachAddressToOneAccountIgnoringItsCase) {
    // The first letter lies outside ASCII, so lowering only A to Z would take the two spellings
    // for different addresses.
    SecureWith("ÅSA@example.org");
    const std::string owner = Me().username;
    NewDevice();
    Json taken = Secure("åsa@EXAMPLE.org");
    EXPECT_EQ(taken["secure_error"], "email_in_use");
    EXPECT_EQ(taken.value("username", ""), "") << "whose it is stays unsaid";
    // Looks through the whole reply, in case the name turns up in some other field.
    EXPECT_THAT(Secure("åsa@EXAMPLE.org").dump(), Not(HasSubstr(owner)));
    EXPECT_THAT(letters, testing::SizeIs(1));

    // Securing another address frees the first.
    connection = std::make_unique<GameServer::Session>(server);
    Ask("user_auth", credentials);
    SecureWith("asa@example.net");
    // Me still loads the first player, who has just given up the old address.
    EXPECT_EQ(Me().email, "asa@example.net");
    NewDevice();
    SecureWith("åsa@example.org");
    EXPECT_EQ(Recover("ÅSA@example.org")["recover_ok"], "verification_sent");
    // Unconfirmed, so the code merely tells whose account it is: that of the player now on this
    // connection, not of the address's earlier owner.
    EXPECT_EQ(RecoverVerify("ÅSA@example.org", MailedCode())["username"],
              Ask("settings_get")["username"]);
}

TEST_F(Mailroom, AnswersAnAddressItCannotMailAsInvalid) {
    // Covers missing parts, a domain without a dot, spaces and line breaks, both plain and
    // Unicode, angle brackets, and an address of 262 characters.
    const std::string wrong[] = {"",
                                 "angler",
                                 "@example.org",
                                 "angler@",
                                 "angler@example",
                                 "angler@example.org\r\nBcc: all@example.org",
                                 std::string(250, 'a') + "@example.org",
                                 "<script>@example.org",
                                 "angler@example.org>",
                                 "angler one@example.org",
                                 "angler@exa\tmple.org",
                                 "angler\u00a0one@example.org",
                                 "angler\u0085@example.org",
                                 "angler@example.org\u2028Bcc: all@example.org",
                                 "angler@example.org\u2029"};
    for (const std::string& email : wrong) {
        EXPECT_EQ(Secure(email)["secure_error"], "email_invalid") << email;
        EXPECT_EQ(Recover(email)["recover_error"], "email_invalid") << email;
    }
    // Broken text, as a form post can carry it.
    EXPECT_EQ(Post("/account_secure", {{"email", "angler\xff@example.org"}})["secure_error"],
              "email_invalid");
    // Well formed from here on, but no account has this address and no code was mailed for it, so
    // the errors differ from those above.
    EXPECT_EQ(Recover(address)["recover_error"], "email_not_found");
    EXPECT_EQ(SecureVerify(address, "1234")["secure_error"], "invalid_code");
    EXPECT_EQ(RecoverVerify(address, "1234")["recover_error"], "invalid_code");
    EXPECT_TRUE(letters.empty());
}

TEST_F(Mailroom, LocksTheAddressAfterTooManyWrongCodes) {
    // Securing, and recovering the same address on another device once it is secured.
    for (const bool recovering : {false, true}) {
        SCOPED_TRACE(recovering ? "recovering" : "securing");
        // Returns a copy of the error, which is null when the reply has none. That is how the last
        // check of the loop tells that the code was taken.
        const auto tryCode = [&](const std::string& code) {
            return recovering ? RecoverVerify(address, code)["recover_error"]
                              : SecureVerify(address, code)["secure_error"];
        };
        if (recovering) {
            // In the second pass the connection is still the first player's, who secures the same
            // address once more before the other device asks to recover it.
            SecureWith(address);
            NewDevice();
            EXPECT_EQ(Recover(address)["recover_ok"], "verification_sent");
        } else {
            Secure(address);
        }
        const std::string code = MailedCode();
        // Four wrong tries are answered as invalid and the fifth locks the address. Repeating the
        // same wrong code counts each time.
        for (int wrong = 1; wrong < 5; ++wrong) EXPECT_EQ(tryCode(WrongCode(code)), "invalid_code");
        EXPECT_EQ(tryCode(WrongCode(code)), "too_many_failures");
        const size_t mailed = letters.size();

        now += 29 * minute;
        EXPECT_EQ(tryCode(code), "too_many_failures") << "even the right code";
        // Both kinds of request are tried, because the lock holds for the address and not for the
        // one purpose.
        Secure(address);
        Recover(address);
        EXPECT_EQ(letters.size(), mailed) << "no mail while locked";
        now += minute;
        // 30 minutes after the lock began it is lifted, and the code, also 30 minutes old, is
        // within its hour.
        EXPECT_EQ(tryCode(code), nullptr) << "the code is still good";
    }
}

TEST_F(Mailroom, MailsAnAddressOnceAMinuteWhoeverAsks) {
    const Json first = credentials;
    const Json second = NewDevice();
    const auto as = [&](const Json& player) {
        connection = std::make_unique<GameServer::Session>(server);
        Ask("user_auth", player);
    };
    // The clock stands still over the 20 turns. The second player asks on odd turns, and on every
    // other one of those asks to recover, which fails as nobody has secured the address yet.
    for (int turn = 0; turn < 20; ++turn) {
        as(turn % 2 == 0 ? first : second);
        if (turn % 4 == 3) {
            EXPECT_EQ(Recover(address)["recover_error"], "email_not_found");
        } else {
            // The reply is the same whether or not a letter went out, so only the count of letters
            // tells.
            EXPECT_EQ(Secure(address)["secure_ok"], "verification_sent");
        }
    }
    ASSERT_EQ(letters.size(), 1u);
    as(first);
    EXPECT_EQ(SecureVerify(address, MailedCode())["secure_ok"], "secured") << "the first's code";

    // Another address takes the other player's request a minute after the first's.
    const std::string other = "angler.two@example.org";
    Secure(other);
    const std::string firstCode = MailedCode();
    as(second);
    now += minute - 1;
    // 59 seconds after the first player's request nothing is mailed; one second later the third
    // letter goes out.
    Secure(other);
    EXPECT_EQ(letters.size(), 2u);
    now += 1;
    Secure(other);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(SecureVerify(other, MailedCode())["secure_ok"], "secured");
    as(first);
    // The address now belongs to the second player, and the code mailed to the first for it no
    // longer works.
    EXPECT_EQ(SecureVerify(other, firstCode)["secure_error"], "invalid_code");
}

TEST_F(Mailroom, TakesACodeOnlyWhileItIsGood) {
    Secure(address);
    const std::string old = MailedCode();
    // A code is refused at exactly 60 minutes, while the one below still works at 59.
    now += 60 * minute;
    EXPECT_EQ(SecureVerify(address, old)["secure_error"], "invalid_code");
    // Asked again after a minute, a new code goes out.
    Secure(address);
    ASSERT_EQ(letters.size(), 2u);
    now += 59 * minute;
    EXPECT_EQ(SecureVerify(address, MailedCode())["secure_ok"], "secured");
}

TEST_F(Mailroom, RecoversTheAccountOnAWipedDevice) {
    // Gives the account something that a fresh one would lack, so that comparing user_data before
    // and after means something.
    Own("pearls", 7);
    Ask("settings_update", {{"language", "de"}});
    SecureWith(address);
    const Json before = Ask("user_data");
    // The first device stays signed in, and so does a form post with its token.
    GameServer::Session firstDevice(server);
    Json auth = credentials;
    auth["request"] = "user_auth";
    firstDevice.Answer(auth.dump());

    NewDevice();
    EXPECT_EQ(Recover(address)["recover_ok"], "verification_sent");
    EXPECT_EQ(Recover(address)["recover_ok"], "verification_already_sent");
    ASSERT_EQ(letters.size(), 2u);
    // In the player's language.
    EXPECT_EQ(letters.back().subject, "Dein Brinvale-Konto wiederherstellen");
    const std::string code = MailedCode();
    // Asking without confirm does not use the code up, so it can be repeated until the player
    // decides.
    for (int asked = 0; asked < 2; ++asked) {
        Json confirm = RecoverVerify(address, code);
        EXPECT_EQ(confirm["recover_ok"], "please_confirm");
        EXPECT_EQ(confirm["username"], before["username"]);
    }
    Json recovered = RecoverVerify(address, code, true);
    EXPECT_EQ(recovered["recover_ok"], "recovered");
    EXPECT_EQ(recovered["user_id"], credentials["user_id"]);
    EXPECT_EQ(recovered["username"], before["username"]);
    EXPECT_NE(recovered["access_token"], credentials["access_token"]);
    EXPECT_EQ(RecoverVerify(address, code, true)["recover_error"], "invalid_code") << "used up";

    // A socket still signed in with the older token is told at once, and only once.
    const auto pushed = firstDevice.TakePushes();
    // Taking the pushes empties the queue, so the second look below shows that no further one was
    // queued.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(Json::parse(pushed[0]),
              Json::parse(R"({"response":"error","error":"account_invalidated"})"));
    EXPECT_TRUE(firstDevice.TakePushes().empty());
    EXPECT_TRUE(Pushed().empty()) << "the device that recovered is not told";

    // Every older token is refused, at that socket's next request too.
    const Json old = credentials;
    EXPECT_EQ(Refused("user_auth", old), "account_invalidated");
    // Post still sends the old token here, as the fixture's credentials are replaced only further
    // down.
    EXPECT_EQ(Post("/user_data")["error"], "account_invalidated");
    const auto refusal = Json::parse(firstDevice.Answer(R"({"request": "user_data"})"));
    EXPECT_EQ(refusal["error"], "account_invalidated");
    // From there the first device recovers the account back.
    const auto again = Json::parse(
        firstDevice.Answer(Json{{"request", "account_recover"}, {"email", address}}.dump()));
    EXPECT_EQ(again["recover_ok"], "verification_sent");
    EXPECT_EQ(Post("/account_recover", {{"email", address}})["recover_ok"],
              "verification_already_sent");

    // From here on the fixture signs in with the new token. The clock has not moved during the
    // test, so the countdowns in user_data must match as well.
    credentials = {{"user_id", recovered["user_id"]}, {"access_token", recovered["access_token"]}};
    Reconnect();
    EXPECT_EQ(Ask("user_data"), before);
    EXPECT_EQ(Ask("settings_get")["secured_account"], true);
}

// Uses a database on disk so that its raw bytes can be read. The inner block closes the store
// before that, and the code has to outlive it.
TEST(Codes, StayOutOfTheStore) {
    const std::string file = testing::TempDir() + NewToken() + ".sqlite";
    std::string code;
    {
        Playground game("new", 1, file);
        game.Ask("account_secure", {{"email", address}});
        ASSERT_EQ(game.letters.size(), 1u);
        std::smatch found;
        ASSERT_TRUE(std::regex_search(game.letters[0].text, found, std::regex("[0-9]{4}")));
        code = found.str();
    }
    // Searched with its quotes, since the bare digits could turn up by chance inside a longer
    // number. The check after it proves that the request did reach the file as readable text.
    EXPECT_THAT(*FileContents(file), Not(HasSubstr("\"" + code + "\"")));
    EXPECT_THAT(*FileContents(file), HasSubstr(R"("purpose":"secure")"));
    std::filesystem::remove(file);
}

TEST(Letters, AreWrittenInThePlayersLanguageElseInEnglish) {
    const std::string folder = testing::TempDir() + NewToken();
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/en.json")
        << R"([{"key":"account_secure_subject","value":"Secure"},)"
        << R"({"key":"account_secure_message","value":"Your code: {code}."}])";
    // Has the subject but no message, so the letter below takes its subject from German and its
    // text from English: the fallback works per key, not per file.
    std::ofstream(folder + "/de.json") << R"([{"key":"account_secure_subject","value":"Sichern"}])";

    const Letter german = Compose(folder, {"a@b.de", "account_secure", "0042", "de"}, 7);
    EXPECT_EQ(german.subject, "Sichern");
    EXPECT_EQ(german.text, "Your code: 0042.");
    EXPECT_EQ(german.sentAt, 7);
    // No file for the language, a name that is really a path, and no language at end in the
    // English subject alike.
    for (const char* language : {"fr", "../en", ""}) {
        EXPECT_EQ(Compose(folder, {"a@b.de", "account_secure", "0042", language}, 7).subject,
                  "Secure");
    }
    std::filesystem::remove_all(folder);
}

TEST(Codes, AreFourDigitsSpreadOverAllTenThousand) {
    std::set<std::string> seen;
    for (int drawn = 0; drawn < 2000; ++drawn) {
        const std::string code = NewCode();
        ASSERT_THAT(code, testing::MatchesRegex("[0-9][0-9][0-9][0-9]"));
        seen.insert(code);
    }
    // 2,000 draws of 10,000 leave about 1,813 apart; a narrower source would leave far fewer.
    EXPECT_GT(seen.size(), 1700u);
}

}  // namespace
}  // namespace brinvale::devserver
