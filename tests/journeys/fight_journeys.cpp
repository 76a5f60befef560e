/*
 * Plays whole fights with a simulated reeling player and checks what the screen shows, which
 * sounds are heard and what is reported to the server. The helpers let the player act inside
 * Journey's waiting loop, so reeling goes on while a test waits for a condition. The tests cover a
 * win after the explainer, a snapped line and a reel that is never taken; the two lost fights end
 * in the same acknowledgement check, which then wins another fight.
 */
#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "support/reeling_player.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

// The player acts before the condition is tested, so the condition sees the state after the latest
// input. Waiting with a plain RunFor would leave the reel without input.
void ReelUntil(Journey& journey, ReelingPlayer& player, std::string_view what,
               const Journey::Condition& condition) {
    journey.WaitFor(what, [&] {
        player.Act();
        return condition();
    });
}

void ReelToTheEnd(Journey& journey, ReelingPlayer& player) {
    ReelUntil(journey, player, "the end of the fight", [&] { return player.IsDone(); });
}

// Uses its own copy of seconds as a countdown: each check takes off one frame time, and the wait
// ends when the rest falls below zero.
void ReelFor(Journey& journey, ReelingPlayer& player, float seconds) {
    ReelUntil(journey, player, "time to pass", [&] { return (seconds -= Journey::frameTime) < 0; });
}

// Compares the end of the name, so a leading path does not matter. It searches everything played
// since the journey began.
bool Heard(const Journey& journey, std::string_view sound) {
    return std::ranges::any_of(journey.device.audio.played, [sound](const auto& played) {
        return played.name.ends_with(sound);
    });
}

// Searches from the newest message back. Without a report it returns an empty string, which makes
// the HasSubstr checks fail.
std::string LastReport(const Journey& journey) {
    const auto& messages = journey.network.messages;
    const auto found = std::find_if(messages.rbegin(), messages.rend(), [](const auto& message) {
        return message.find("fish_catch") != std::string::npos;
    });
    return found == messages.rend() ? "" : *found;
}

/// The server hears of the escape only when the player acknowledges it, and play goes on.
void Acknowledge(Journey& journey, std::string_view button) {
    const auto caughtBefore = journey.Player().fishCaught;
    journey.RunFor(2);
    // Two seconds without a tap must send nothing. The counts of 0 and 1 cover the whole journey,
    // so call this before any other catch has been reported.
    EXPECT_EQ(journey.network.Count("fish_catch"), 0);
    journey.Tap(button);
    WaitUntilAtRest(journey);
    EXPECT_EQ(journey.network.Count("fish_catch"), 1);
    EXPECT_THAT(LastReport(journey), HasSubstr(R"("fish_caught":"0")"));
    EXPECT_EQ(journey.Player().fishCaught, caughtBefore);
    journey.ExpectCountersMatchServer();

    // A second, won fight shows that the loss left nothing behind that blocks casting or counting.
    HookAFish(journey);
    WinTheFight(journey);
    EXPECT_EQ(journey.Player().fishCaught, caughtBefore + 1);
}

TEST(FightJourney, ANewPlayerLearnsFromTheExplainerAndWins) {
    Journey journey;
    journey.Start();
    journey.dice.Rig(devserver::Draw::Bite, 1);
    StartAttempt(journey);
    Cast(journey);
    journey.WaitForText("ExplainerButton", "Try It");
    journey.RunFor(1.7f);
    journey.Picture("explainer_reel");
    // The fish waits for a slow reader.
    journey.RunFor(14);
    journey.Picture("explainer_green");
    journey.Tap("ExplainerButton");
    journey.RunFor(2.4f);
    journey.Picture("fight_bite");

    ReelingPlayer player(journey.GetEngine());
    ReelFor(journey, player, 3);
    journey.Picture("fight");
    ReelToTheEnd(journey, player);
    EXPECT_THAT(LastReport(journey), HasSubstr(R"("fish_caught":"1")"));
    EXPECT_THAT(LastReport(journey), HasSubstr("joystick_pos="));
    EXPECT_EQ(journey.Player().fishCaught, 1);
}

TEST(FightJourney, TheLineSnapsAtTheLimit) {
    Journey journey({.starter = "veteran"});
    journey.device.preferences.SetInt("NumberOfFishCaught", 3);
    journey.Start();
    HookAFish(journey);

    ReelingPlayer player(journey.GetEngine());
    ReelFor(journey, player, 2);
    // Checked before the reel is held at the limit; otherwise the later check could pass on a
    // sound from ordinary reeling.
    EXPECT_FALSE(Heard(journey, "line_tension"));
    player.HoldAt(1);
    ReelUntil(journey, player, "the warning", [&] { return journey.Sees("TensionWarning"); });
    ReelFor(journey, player, 0.15f);
    EXPECT_EQ(journey.Text("TensionWarning"), "Tension too high!");
    EXPECT_TRUE(Heard(journey, "line_tension"));
    journey.Picture("fight_warning");
    ReelToTheEnd(journey, player);

    journey.WaitForText("SimpleDialog", "It Got Away!");
    journey.RunFor(0.5f);
    journey.Picture("fight_escaped");
    Acknowledge(journey, "SimpleDialog/Yes");
}

TEST(FightJourney, ABeginnerWhoNeverTakesTheReelIsShownAgain) {
    Journey journey;
    journey.Start();
    HookAFish(journey);
    // The countdown is under way by now, and the badge's 4 is what is left before the explainer
    // comes back.
    journey.RunFor(6.5f);
    EXPECT_EQ(journey.Text("ReelControl/Badge"), "4");
    EXPECT_TRUE(Heard(journey, "countdown"));
    journey.Picture("fight_countdown");

    journey.WaitForText("ExplainerButton", "Got It", 4);
    journey.RunFor(1.7f);
    EXPECT_EQ(journey.Text("Explainer/Captions"), "Pull the reel up to start!");
    journey.Picture("explainer_got_it");
    Acknowledge(journey, "ExplainerButton");
}

}  // namespace
}  // namespace brinvale
