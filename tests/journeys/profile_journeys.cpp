/*
 * Plays the player's name and avatar through their prompts, settings and profile screens,
 * comparing what the client shows with what the server stores. Catches bring up the prompts, so
 * the tests land fish until the one that matters and check just before it that nothing has shown.
 * Preferences set before Start keep unrelated pop-ups out of the way. Where a test edits the
 * stored player, it starts the game again so that the client loads the change.
 */
#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

// The preference has to be written before Start, so that the game already finds the tutorial
// marked as shown when the first catches come.
void StartPastTheBoostersTutorial(Journey& journey) {
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
}

// Puts a second player in the store under a token of its own, so that the name is taken when the
// journey's player asks for it.
void AddAnglerCalled(Journey& journey, const std::string& name) {
    devserver::Player other;
    other.id = journey.store.Add("other-token");
    other.username = name;
    journey.store.Save(other);
}

/// Waits for the message dialog to say `part`, and presses its green button.
void Answer(Journey& journey, std::string_view part) {
    // The text is matched before the tap, so a different message is not dismissed by mistake.
    // Waiting for the dialog to go keeps a following call from reading the old one.
    journey.WaitForText("SimpleDialog/Description", part);
    journey.Tap("SimpleDialog/Yes");
    journey.WaitUntilGone("SimpleDialog");
}

// Gives the name of the sprite in an image, or an empty string if it has none. A missing object
// fails the journey, and the object found must hold an Image.
std::string Shown(Journey& journey, std::string_view image) {
    SceneObject* object = journey.Find(image);
    if (!object) journey.Fail("No " + std::string(image));
    const SpritePtr& sprite = object->Find<Image>()->GetSprite();
    return sprite ? sprite->name : "";
}

/// A whole attempt that leaves the prompts a catch brings.
void LandAFishAndStay(Journey& journey) {
    HookAFish(journey);
    WinTheFight(journey);
    Proceed(journey);
    journey.WaitFor("Start");
}

// Returns without waiting for a reply, which lets a test send a second name while the first is
// still on its way. The button's name tells the free change from the paid one, and it must be the
// one in view.
void Rename(Journey& journey, std::string_view name, std::string_view button) {
    journey.Type("Settings/UsernameField", name);
    journey.Tap(std::string("Settings/") + std::string(button));
}

// Follows one player through the free name, a change refused for lack of pearls, a name refused by
// the server and a change that is paid for.
TEST(Profile, TheNamePromptComesAtTheThirdCatchAndLaterNamesCostPearls) {
    Journey journey;
    StartPastTheBoostersTutorial(journey);
    AddAnglerCalled(journey, "Marlin");
    LandAFish(journey);
    LandAFish(journey);
    EXPECT_FALSE(journey.Sees("ChooseUsername"));
    LandAFishAndStay(journey);
    journey.Reach("ChooseUsername/UsernameField");
    // The main interface slides back in behind the prompt.
    journey.RunFor(1);
    journey.Picture("choose_username");

    journey.Type("ChooseUsername/UsernameField", "Marlin");
    journey.Tap("ChooseUsername/ConfirmName");
    // The name belongs to the other angler, so the server offers it with a number added. Pressing
    // Yes accepts the offer, and the next dialog greets the player by it.
    journey.WaitForText("SimpleDialog/Description", "\"Marlin2\"");
    journey.RunFor(0.5f);
    journey.Picture("choose_username_taken");
    journey.Tap("SimpleDialog/Yes");
    Answer(journey, "Tight lines, Marlin2!");
    journey.WaitUntilGone("ChooseUsername");
    // Checked on both sides, since the client keeps its own copy of the name.
    EXPECT_EQ(journey.Player().username, "Marlin2");
    EXPECT_EQ(journey.Data().account.playerUsername.Value, "Marlin2");

    // The free change is used up: at 2 pearls the next is refused before it is sent.
    journey.EditPlayer([](devserver::Player& player) { player.owned["pearls"] = 2; });
    // The edit changed only the stored player, and starting again makes the client load the 2
    // pearls.
    journey.Start();
    journey.Tap("SettingsButton");
    journey.Reach("Settings/PearlsChange");
    EXPECT_FALSE(journey.Sees("Settings/FreeChange"));
    Rename(journey, "Pike Fan", "PearlsChange");
    Answer(journey, "3 pearls");
    EXPECT_EQ(journey.Player().username, "Marlin2");

    journey.EditPlayer([](devserver::Player& player) { player.owned["pearls"] = 3; });
    journey.Start();
    journey.Tap("SettingsButton");
    // A name that only the server refuses, shown back as typed.
    Rename(journey, "<b>Pike</b>*", "PearlsChange");
    Answer(journey, "\"<b>Pike</b>*\" won't do");
    Rename(journey, "Pike Fan", "PearlsChange");
    Answer(journey, "Tight lines, Pike Fan!");
    EXPECT_EQ(journey.Player().username, "Pike Fan");
    // Exactly 3 pearls were held and one change costs 3, so reaching 0 also shows that the refused
    // name cost nothing.
    EXPECT_EQ(journey.Player().Count("pearls"), 0);
    journey.Tap("Settings/Close");
    journey.ExpectCountersMatchServer();
}

// The player has no pearls, so a second change could not be paid for. The test shows that the
// client holds it back while the first is unanswered.
TEST(Profile, ASecondNameTappedBeforeTheFreeChangesReplyIsNotSent) {
    Journey journey;
    journey.device.preferences.SetInt("choose_username_popup_shown", 1);
    StartPastTheBoostersTutorial(journey);
    // The player is edited between two starts, so that the second one loads a balance of 0.
    journey.EditPlayer([](devserver::Player& player) { player.owned["pearls"] = 0; });
    journey.Start();
    journey.Tap("SettingsButton");
    journey.Reach("Settings/FreeChange");
    // The first change is free and the next costs pearls, but the button is free until the reply.
    journey.network.delay = 2;
    Rename(journey, "Pike Fan", "FreeChange");
    // The reply is still delayed, so the free button is in view and takes this tap as well.
    Rename(journey, "Carp Fan", "FreeChange");
    Answer(journey, "Tight lines, Pike Fan!");
    EXPECT_EQ(journey.Player().username, "Pike Fan");
    // The paid button takes the free one's place once the reply has used up the free change.
    journey.Reach("Settings/PearlsChange");
    EXPECT_FALSE(journey.Sees("Settings/FreeChange"));
    journey.Tap("Settings/Close");
    journey.ExpectCountersMatchServer();
}

// Carries a new avatar from the profile to the main interface and the world map, which each have
// an image of their own to update.
TEST(Profile, TheHintAtTheEighthCatchLeadsToTheProfileAndANewAvatarShowsEverywhere) {
    Journey journey;
    journey.device.preferences.SetInt("choose_username_popup_shown", 1);
    StartPastTheBoostersTutorial(journey);
    EXPECT_EQ(Shown(journey, "AvatarButton/Face/Icon"), "avatars/avatar1");
    // Lands seven fish, and the check after the loop shows that the hint has not come early.
    for (int fish = 1; fish < 8; ++fish) LandAFish(journey);
    EXPECT_FALSE(journey.Sees("ProfileHint"));
    LandAFishAndStay(journey);
    journey.WaitForText("ProfileHint/Bubble", "Tap your picture");
    journey.RunFor(0.5f);
    journey.Picture("profile_hint");

    journey.Tap("AvatarButton");
    journey.WaitUntilGone("ProfileHint");
    journey.Reach("PlayerProfile/Close");
    // Taken after the eighth catch, so that the profile's figures are compared with the server's
    // final ones. The species come from random catches, so their number is read here and not fixed
    // in the test.
    const devserver::Player player = journey.Player();
    journey.WaitForText("PlayerProfile/Username", player.username);
    const std::string stats = journey.Text("PlayerProfile/Stats");
    EXPECT_THAT(stats, HasSubstr("Fish caught 8"));
    EXPECT_THAT(stats, HasSubstr("Species caught " + std::to_string(player.fish.size()) + " / "));
    EXPECT_THAT(stats, HasSubstr(std::to_string(player.Count("stars")) + " Species"));
    // The star is the duel screens' own.
    const SceneObject* starCount = journey.Find("PlayerProfile/Stats/Stat/Value");
    // Stops the test here if the object is missing, because the next check dereferences it.
    ASSERT_NE(starCount, nullptr);
    EXPECT_EQ(starCount->Get<brinvale::Text>().GetText(),
              "<sprite=\"star\" index=0> " + std::to_string(player.Count("stars")));
    journey.Picture("player_profile");

    journey.Tap("PlayerProfile/ChangeAvatar");
    journey.Reach("ChangeAvatar/Avatar7");
    journey.Tap("ChangeAvatar/Avatar7");
    journey.Picture("change_avatar");
    journey.Tap("ChangeAvatar/ConfirmAvatar");
    journey.Reach("PlayerProfile/Close");
    // The server's record is awaited first and the client's picture separately, since the two need
    // not change in the same frame.
    journey.WaitFor("the avatar", [&] { return journey.Player().avatar == 7; });
    journey.WaitFor("the new avatar on the main interface",
                    [&] { return Shown(journey, "AvatarButton/Face/Icon") == "avatars/avatar7"; });
    journey.Tap("PlayerProfile/Close");
    journey.WaitUntilGone("PlayerProfile");

    journey.Tap("WorldMapButton");
    journey.Reach("WorldMap/Close");
    // The map can be reached before its data has arrived, so the avatar is read once the network
    // is idle.
    journey.WaitFor("the world map", [&] { return journey.network.IsIdle(); });
    EXPECT_EQ(Shown(journey, "WorldMap/Avatar"), "avatars/avatar7");
    journey.Tap("WorldMap/Close");
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
