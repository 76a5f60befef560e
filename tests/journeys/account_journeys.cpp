/*
 * Plays through securing and recovering an account as a player would, by tapping and typing in the
 * running game, with a test server and mailbox behind it. The usual path is Settings, an address,
 * the mailed code and a dialog with the verdict. Wiping the preferences stands for a new device,
 * and the snapshot of the player taken before it tells whether the old account came back. Each
 * step waits for its screen, since the next tap depends on it.
 */
#include <gmock/gmock.h>

#include <regex>

#include "driver/angling.h"
#include "driver/journey.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

// Also serves as a sign: once the pop-up's description contains it, the code step is open.
constexpr const char* address = "angler@example.com";

void StartPastTheBoostersTutorial(Journey& journey) {
    // Has to be set before Start, and again after each wipe, which removes it.
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
}

/// The four digits of the last letter.
std::string MailedCode(Journey& journey) {
    // Any earlier letter ends this wait at once. When a second code is requested, wait for the
    // code step first, or the old code may be returned.
    journey.WaitFor("a letter", [&] { return !journey.mail.empty(); });
    std::smatch digits;
    const std::string& text = journey.mail.back().text;
    // The word boundaries accept only four digits standing alone, not part of a longer number.
    if (!std::regex_search(text, digits, std::regex("\\b[0-9]{4}\\b")))
        journey.Fail("No code in the letter: " + text);
    return digits.str();
}

std::string WrongCode(const std::string& code) {
    // Differs from the real code in every case and still has four digits, so it is refused as
    // wrong and not as malformed.
    return code == "1234" ? "4321" : "1234";
}

/// Waits for the account's dialog to say `part`, and presses its green button.
void Answer(Journey& journey, std::string_view part) {
    journey.WaitForText("AccountDialog/Description", part);
    journey.Tap("AccountDialog/Yes");
    // The dialog has to be gone before the next tap on what lies beneath it.
    journey.WaitUntilGone("AccountDialog");
}

void Send(Journey& journey, std::string_view typed) {
    // The address and the code use the same field and button, so the open step decides what is
    // being sent.
    journey.Type("SecureAccount/Input", typed);
    journey.Tap("SecureAccount/Send");
}

void OpenSettings(Journey& journey) {
    journey.Tap("SettingsButton");
    journey.Reach("Settings/Close");
}

TEST(Account, SecuredAfterABadAddressAndAWrongCodeAndRecoveredOnAWipedDevice) {
    Journey journey;
    StartPastTheBoostersTutorial(journey);
    LandAFish(journey);
    const devserver::Player first = journey.Player();
    OpenSettings(journey);
    EXPECT_THAT(journey.Text("Settings/AccountStatus"), HasSubstr("not secured"));

    journey.Tap("Settings/SecureAccount");
    journey.Reach("SecureAccount/Input");
    journey.Picture("secure_account");
    Send(journey, "not an address");
    Answer(journey, "email address");
    // A refused address must not cause a letter.
    EXPECT_TRUE(journey.mail.empty());

    journey.Tap("Settings/SecureAccount");
    Send(journey, address);
    journey.WaitForText("SecureAccount/Description", address);
    journey.Picture("secure_account_code");
    const std::string code = MailedCode(journey);
    Send(journey, WrongCode(code));
    Answer(journey, "code isn't right");

    // Within the hour the pop-up comes back at the code step.
    journey.Tap("Settings/SecureAccount");
    journey.WaitForText("SecureAccount/Description", address);
    Send(journey, code);
    Answer(journey, "safe");
    journey.WaitForText("Settings/AccountStatus", "secured");
    // "not secured" also contains "secured", so the wait above could end on the old text; this
    // line rules that out.
    EXPECT_THAT(journey.Text("Settings/AccountStatus"), testing::Not(HasSubstr("not")));
    EXPECT_EQ(journey.Player().email, address);
    journey.Tap("Settings/Close");
    journey.ExpectCountersMatchServer();

    // A wiped device starts a new account, and takes the secured one back.
    journey.device.preferences.DeleteAll();
    StartPastTheBoostersTutorial(journey);
    EXPECT_NE(journey.Player().id, first.id);
    OpenSettings(journey);
    journey.Tap("Settings/RecoverAccount");
    Send(journey, address);
    journey.WaitForText("SecureAccount/Description", address);
    // One letter for securing and one for recovering. Two here means that MailedCode reads the new
    // one.
    EXPECT_EQ(journey.mail.size(), 2U);
    Send(journey, MailedCode(journey));
    journey.WaitForText("AccountDialog/Description", first.username);
    journey.RunFor(0.5f);
    journey.Picture("recover_account_sure");
    journey.Tap("AccountDialog/Yes");
    journey.WaitUntilPlaying();
    // Playing alone does not tell which account is loaded, so the id is compared with the one from
    // before the wipe.
    journey.WaitFor("the recovered account", [&] { return journey.Player().id == first.id; });
    journey.ExpectCountersMatchServer();
    EXPECT_EQ(journey.Data().account.playerUsername.Value, first.username);
}

/// Secures the account with the address, its code at the first try.
void Secure(Journey& journey) {
    // Expects the settings to be closed at the start and leaves them open, so callers close them.
    OpenSettings(journey);
    journey.Tap("Settings/SecureAccount");
    Send(journey, address);
    journey.WaitForText("SecureAccount/Description", address);
    Send(journey, MailedCode(journey));
    Answer(journey, "safe");
}

TEST(Account, AnAddressInUseNamesNoOwnerAndItsYesRecoversThatAccount) {
    Journey journey;
    StartPastTheBoostersTutorial(journey);
    LandAFish(journey);
    const devserver::Player first = journey.Player();
    Secure(journey);
    journey.Tap("Settings/Close");

    journey.device.preferences.DeleteAll();
    StartPastTheBoostersTutorial(journey);
    OpenSettings(journey);
    journey.Tap("Settings/SecureAccount");
    Send(journey, address);
    journey.WaitForText("AccountDialog/Description", "another account");
    // Whoever types an address has not yet shown that it is theirs, so the dialog must not give
    // the owner's name. It appears only after the mailed code, at the end of this test.
    EXPECT_THAT(journey.Text("AccountDialog/Description"), testing::Not(HasSubstr(first.username)));
    journey.Tap("AccountDialog/Yes");
    journey.WaitUntilGone("AccountDialog");

    // The recovery opens with the address in its field.
    journey.Tap("SecureAccount/Send");
    journey.WaitForText("SecureAccount/Description", address);
    Send(journey, MailedCode(journey));
    journey.WaitForText("AccountDialog/Description", first.username);
}

/// Reopens the pop-up, at the code step within the hour, and sends a code.
std::string SendCode(Journey& journey, const std::string& code) {
    journey.Tap("Settings/SecureAccount");
    journey.WaitForText("SecureAccount/Description", address);
    Send(journey, code);
    journey.WaitFor("AccountDialog");
    journey.RunFor(0.5f);
    // Read before the tap, because the dialog goes away with it. Unlike Answer, this hands the
    // text back, for callers that do not know the verdict beforehand.
    const std::string verdict = journey.Text("AccountDialog/Description");
    journey.Tap("AccountDialog/Yes");
    journey.WaitUntilGone("AccountDialog");
    return verdict;
}

TEST(Account, TooManyWrongCodesLockTheCodeStepForHalfAnHour) {
    Journey journey;
    StartPastTheBoostersTutorial(journey);
    OpenSettings(journey);
    journey.Tap("Settings/SecureAccount");
    Send(journey, address);
    journey.WaitForText("SecureAccount/Description", address);
    const std::string code = MailedCode(journey);
    // SendCode opens the pop-up itself, so it must be closed first.
    journey.Tap("SecureAccount/Close");

    int tries = 0;
    while (SendCode(journey, WrongCode(code)).find("Too many") == std::string::npos) {
        // Six ordinary refusals are allowed; a seventh without the lock ends the test instead of
        // looping on.
        if (++tries > 6) journey.Fail("The server never locked the address");
    }
    // The device refuses by itself until half an hour has passed, by its clock.
    journey.device.wallClock.Advance(29 * 60);
    std::vector<std::string> sent;
    // Records each outgoing message. The list has to stay empty while even the right code is
    // refused.
    journey.network.editMessage = [&sent](std::string& text) { sent.push_back(text); };
    EXPECT_THAT(SendCode(journey, code), HasSubstr("Too many"));
    EXPECT_TRUE(sent.empty()) << "the code was refused on the device";
    // The hook refers to a local list that is destroyed before the journey, and later messages
    // need no recording.
    journey.network.editMessage = {};
    EXPECT_TRUE(journey.Player().email.empty());

    // 29 minutes and 61 seconds make 1801 s, one second past the half hour. The code mailed at the
    // start still works, without a new letter.
    journey.device.wallClock.Advance(61);
    EXPECT_THAT(SendCode(journey, code), HasSubstr("safe"));
    EXPECT_EQ(journey.Player().email, address);
    journey.Tap("Settings/Close");
    journey.ExpectCountersMatchServer();
}

TEST(Account, AnInvalidatedDeviceRecoversItsAccountFromTheInvalidatedPopUp) {
    Journey journey;
    StartPastTheBoostersTutorial(journey);
    const devserver::Player player = journey.Player();
    Secure(journey);
    journey.Tap("Settings/Close");

    // Another device recovers the account, which takes this device's token away.
    journey.store.Retoken(player.id, "another-device");
    journey.Reach("AccountInvalidated/RecoverAccount");
    journey.Tap("AccountInvalidated/RecoverAccount");
    journey.WaitUntilGone("AccountInvalidated");
    Send(journey, address);
    journey.WaitForText("SecureAccount/Description", address);
    Send(journey, MailedCode(journey));
    journey.WaitForText("AccountDialog/Description", player.username);
    journey.Tap("AccountDialog/Yes");
    journey.WaitUntilPlaying();
    // Recovery must give back the same account under its old id, not start a new one, and the
    // pop-up must stay away.
    EXPECT_EQ(journey.Player().id, player.id);
    EXPECT_FALSE(journey.Sees("AccountInvalidated"));
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
