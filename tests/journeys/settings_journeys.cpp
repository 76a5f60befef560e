/*
 * Drives the settings pop-up and checks each choice in three places: the control on the screen,
 * the player as the server holds it, and the game after a restart. Tests flip switches, wait for
 * the network to fall idle and then read the server's player, because updates travel on their own
 * after a tap. The language tests go through a restart that the game itself makes, and then search
 * the screens for untranslated keys. The last test runs in the sandbox, where the device receives
 * a push id.
 */
#include <gmock/gmock.h>

#include <regex>

#include "account/settings/settings_switch.h"
#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/sight.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

// The kinds of push, each with its own switch. PushGeneral is left out because it governs these:
// while it is off, they can't be tapped.
constexpr const char* kindSwitches[] = {"PushGoldMachine", "PushDuels",  "PushLocations",
                                        "PushUpgrades",    "PushOrders", "PushPromotions"};

void OpenSettings(Journey& journey) {
    journey.Tap("SettingsButton");
    journey.Reach("Settings/Close");
    journey.WaitFor("the settings", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.3f);
}

void CloseSettings(Journey& journey) {
    journey.Tap("Settings/Close");
    // The button can be reached again only when the pop-up no longer covers it, so this also waits
    // for the closing.
    journey.Reach("SettingsButton");
}

/// Taps a setting's switch and waits for it to come to rest.
void Flip(Journey& journey, const std::string& setting) {
    journey.Tap("Settings/" + setting + "/Switch");
    journey.RunFor(0.3f);
}

bool IsOn(Journey& journey, const std::string& setting) {
    // The settings must be open when this is called. The state is read from the switch component
    // itself, so it doesn't depend on where the knob is drawn.
    SceneObject* row = journey.Find("Settings")->FindDescendant(setting);
    SceneObject* control = row ? row->FindDescendant("Switch") : nullptr;
    if (!control) journey.Fail("No switch for " + setting);
    return control->Find<Settings_Switch>()->State();
}

TEST(Settings, EverySwitchIsKeptOnTheServerAndOverARestart) {
    Journey journey;
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
    OpenSettings(journey);
    journey.Picture("settings");
    for (const char* setting : {"Music", "Sounds", "Vibration", "PushGeneral"})
        EXPECT_TRUE(IsOn(journey, setting)) << setting;
    EXPECT_TRUE(IsOn(journey, "Weight")) << "kilograms";
    // The German pictures are taken on a German device.
    const bool german = journey.Data().account.playerSettings.Language == "de";
    EXPECT_THAT(journey.Text("Settings/Language"),
                HasSubstr(german ? "SPRACHE: DEUTSCH" : "LANGUAGE: ENGLISH"));

    // Weight is a choice of unit on a switch: on stands for kilograms, so flipping it off gives
    // the "lbs" expected from the server below.
    for (const char* setting : {"Music", "Sounds", "Vibration", "Weight"}) Flip(journey, setting);
    // The kinds are flipped before PushGeneral, since they take no taps once general push is off.
    for (const char* kind : kindSwitches) Flip(journey, kind);
    Flip(journey, "PushGeneral");
    EXPECT_FALSE(journey.CanTap("Settings/PushDuels/Switch")) << "greyed while push is off";
    journey.Picture("settings_off");
    journey.WaitFor("the updates", [&] { return journey.network.IsIdle(); });

    // A copy of the server's player, taken after the updates have arrived. The server lists what
    // is off, so a switch that is on shows as a missing entry.
    const devserver::Player player = journey.Player();
    EXPECT_EQ(player.weightUnit, "lbs");
    EXPECT_THAT(player.switchedOff,
                testing::IsSupersetOf({"sound_music", "sound_fx", "vibration", "push_notifications",
                                       "push_gold_machine", "push_duels", "push_locations",
                                       "push_upgrades", "push_orders", "push_promotions"}));
    CloseSettings(journey);

    // Starting the same journey again is the restart: the device and the server's player carry
    // over, and the switches must come back as they were left.
    journey.Start();
    const SOSettings& settings = journey.Data().account.playerSettings;
    EXPECT_EQ(settings.WeightUnits, WeightUnits::LBS);
    OpenSettings(journey);
    for (const char* setting : {"Music", "Sounds", "Vibration", "Weight", "PushGeneral"})
        EXPECT_FALSE(IsOn(journey, setting)) << setting;
    for (const char* kind : kindSwitches) EXPECT_FALSE(IsOn(journey, kind)) << kind;

    // Push on again lets the kinds be switched.
    Flip(journey, "PushGeneral");
    // PushDuels went off together with the other kinds, so this flip turns it on, and both entries
    // must leave the server's set.
    Flip(journey, "PushDuels");
    journey.WaitFor("the updates", [&] { return journey.network.IsIdle(); });
    EXPECT_FALSE(journey.Player().switchedOff.contains("push_notifications"));
    EXPECT_FALSE(journey.Player().switchedOff.contains("push_duels"));
    CloseSettings(journey);

    // The unit has to reach beyond the settings: the scales on the catch screen must show pounds
    // as well.
    HookAFish(journey);
    WinTheFight(journey);
    journey.WaitFor("FishCaughtScreen");
    journey.WaitForText("FishCaughtScreen/Scales", "LBS");
    Proceed(journey);
    WaitUntilAtRest(journey);
    journey.ExpectCountersMatchServer();
}

TEST(Settings, OffAndOnWithinASlideEndsOn) {
    Journey journey;
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
    OpenSettings(journey);
    // The position is taken once and tapped twice with no time run in between, so the second tap
    // falls while the knob still slides from the first. On, off and on again must leave the
    // switch, the knob and the server in agreement.
    const Vector2 music = journey.Reach("Settings/Music/Switch");
    journey.TapAt(music);
    journey.TapAt(music);
    journey.RunFor(0.4f);
    EXPECT_TRUE(IsOn(journey, "Music"));
    SceneObject& knob = *journey.Find("Settings/Music/Switch/Knob");
    // The state alone wouldn't show a knob that stopped at the wrong end, so its position is
    // checked too.
    EXPECT_GT(knob.Frame().AnchoredPosition().x, 100) << "the knob is at the on end";
    journey.WaitFor("the updates", [&] { return journey.network.IsIdle(); });
    EXPECT_FALSE(journey.Player().switchedOff.contains("sound_music"));
    journey.ExpectCountersMatchServer();
}

/// With `picture`, the pop-up is pictured with the new language marked.
void ChooseLanguage(Journey& journey, const std::string& id, bool picture = false) {
    OpenSettings(journey);
    journey.Tap("Settings/Language");
    journey.Reach("SelectLanguage/Language_" + id);
    journey.Tap("SelectLanguage/Language_" + id);
    if (picture) journey.Picture("select_language");
    journey.Tap("SelectLanguage/ConfirmLanguage");
    // Returns as soon as play has stopped for the restart. The caller must wait until the game is
    // playing again before touching the screen.
    journey.WaitFor("the restart", [&] { return !journey.IsPlaying(); });
}

TEST(Settings, ALanguageWithoutTextsRestartsInEnglishAndTheButtonNamesIt) {
    Journey journey;
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
    ChooseLanguage(journey, "fr", true);
    // The server keeps the language that was chosen, "fr", even though the game comes back with
    // English texts. The button therefore mixes the two: an English label with the French
    // language's name.
    journey.WaitFor("the server", [&] { return journey.Player().language == "fr"; });
    journey.WaitUntilPlaying();
    OpenSettings(journey);
    journey.WaitForText("Settings/Language", "LANGUAGE: FRANÇAIS");
    journey.Picture("settings_french");
    journey.Tap("Settings/Close");

    ChooseLanguage(journey, "en");
    journey.WaitFor("the server", [&] { return journey.Player().language == "en"; });
    journey.WaitUntilPlaying();
    OpenSettings(journey);
    journey.WaitForText("Settings/Language", "LANGUAGE: ENGLISH");
    journey.Tap("Settings/Close");
    journey.ExpectCountersMatchServer();
}

/// What the object shows, in the game's own language.
std::string Shown(Journey& journey, std::string_view name) {
    return sight::TextOf(journey.WaitFor(name));
}

/// Fails on a text key or a wire name on the screen, as a missing text would show.
void ExpectNoRawKeys(Journey& journey, std::string_view where) {
    // The whole text must match: a lower-case start and at least one underscore between letters or
    // digits. "push_gold_machine" is caught, while "Catch 20 fish" and "Karte" are not.
    static const std::regex key("[a-z][a-z0-9]*(_[A-Za-z0-9]+)+");
    for (const Text* text : sight::VisibleTexts(journey.GetEngine(), [](Text& shown) {
             return std::regex_match(shown.GetText(), key);
         })) {
        // A failure that lets the test go on, so one run names every raw key on the screen along
        // with its object's path.
        ADD_FAILURE() << where << ": " << text->Object().Path() << " shows " << text->GetText();
    }
}

TEST(Settings, GermanIsKeptOverARestartAndPlayedThrough) {
    Journey journey;
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
    // A German device, as the German pictures are taken on, starts in German.
    if (journey.Data().account.playerSettings.Language == "de") {
        // Switching to English first makes the choice of German below a real change of language on
        // such a device too.
        ChooseLanguage(journey, "en");
        journey.WaitUntilPlaying();
    }
    ChooseLanguage(journey, "de");
    journey.WaitFor("the server", [&] { return journey.Player().language == "de"; });
    journey.WaitUntilPlaying();
    EXPECT_THAT(Shown(journey, "WorldMapButton"), HasSubstr("Karte"));
    ExpectNoRawKeys(journey, "main interface");

    // This restart follows no choice of language, so German has to come from what was kept.
    journey.Start();
    EXPECT_THAT(Shown(journey, "WorldMapButton"), HasSubstr("Karte")) << "kept over a restart";
    OpenSettings(journey);
    EXPECT_THAT(Shown(journey, "Settings/Language"), HasSubstr("SPRACHE: DEUTSCH"));
    EXPECT_THAT(Shown(journey, "Settings"), HasSubstr("Einstellungen"));
    ExpectNoRawKeys(journey, "settings");
    CloseSettings(journey);

    // A landed fish, its catch screen, the profile, the world map and the shop, all in German.
    HookAFish(journey);
    WinTheFight(journey);
    journey.WaitFor("FishCaughtScreen");
    journey.RunFor(1);
    ExpectNoRawKeys(journey, "catch");
    Proceed(journey);
    WaitUntilAtRest(journey);
    journey.Tap("AvatarButton");
    journey.Reach("PlayerProfile/Close");
    journey.WaitFor("the profile", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    EXPECT_THAT(Shown(journey, "PlayerProfile"), HasSubstr("Dein Profil"));
    ExpectNoRawKeys(journey, "profile");
    journey.Tap("PlayerProfile/Close");
    journey.WaitUntilGone("PlayerProfile");
    // The names of the button and the pop-up are both built from the screen's name: "Shop" gives
    // "ShopButton" to open it and "Shop/Close" to leave.
    for (const char* screen : {"WorldMap", "Shop"}) {
        journey.Tap(std::string(screen) + "Button");
        journey.Reach(std::string(screen) + "/Close");
        journey.WaitFor("the screen", [&] { return journey.network.IsIdle(); });
        journey.RunFor(0.5f);
        ExpectNoRawKeys(journey, screen);
        journey.Tap(std::string(screen) + "/Close");
        journey.WaitUntilGone(screen);
    }
    journey.ExpectCountersMatchServer();
}

TEST(Settings, InTheSandboxPushSubscribesTheDeviceAndTheServerHoldsItsId) {
    Journey journey({.sandbox = true});
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
    // Push is on from the start, so the sign-in gave consent and the device subscribed.
    journey.WaitFor("the push id", [&] { return !journey.Player().pushToken.empty(); });
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix. The id is 24 characters long: 8 for "sandbox-" and 16 after it.
    EXPECT_EQ(journey.Player().pushToken.rfind("sandbox-", 0), 0U);
    EXPECT_EQ(journey.Player().pushToken.size(), std::string("sandbox-").size() + 16);
    EXPECT_EQ(journey.Logged("sandbox-"), 0) << "the push id stays out of the log";

    OpenSettings(journey);
    Flip(journey, "PushGeneral");
    for (const char* kind : kindSwitches)
        EXPECT_FALSE(journey.CanTap(std::string("Settings/") + kind + "/Switch")) << kind;
    journey.Picture("settings_push_off");
    // General push goes back on, which must free the kinds again without reopening the settings.
    Flip(journey, "PushGeneral");
    EXPECT_TRUE(journey.CanTap("Settings/PushDuels/Switch"));
    journey.WaitFor("the updates", [&] { return journey.network.IsIdle(); });
    EXPECT_FALSE(journey.Player().switchedOff.contains("push_notifications"));
    journey.Tap("Settings/Close");
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
