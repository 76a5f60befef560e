/*
 * Checks the screen that follows a won fight: how it counts up the reward, what Skip cuts short
 * and what remains afterwards. The draws are rigged before the fish is hooked, as they decide
 * which fish the screen presents. The server has paid by the time the screen appears, so the tests
 * read the final amounts from its player while the display still lags behind. Each test ends by
 * comparing the counters and starting another attempt.
 */
#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "foundations/text/number_formater.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using devserver::Draw;

void FightUntilTheCatchScreen(Journey& journey) {
    HookAFish(journey);
    WinTheFight(journey);
    journey.WaitFor("FishCaughtScreen");
}

void ExpectPaidAndReadyToFish(Journey& journey) {
    WaitUntilAtRest(journey);
    journey.ExpectCountersMatchServer();
    // A copy, so that both counters are compared with the same state of the player.
    const devserver::Player player = journey.Player();
    journey.WaitForText("StarsCounter", NumberFormater::Format(int(player.Count("stars"))), 2);
    journey.WaitForText("PearlsCounter", NumberFormater::Format(int(player.Count("pearls"))), 2);
    EXPECT_FALSE(journey.Sees("FishCaughtScreen"));

    // Long enough for anything left over from the catch screen to bring Proceed back.
    StartAttempt(journey);
    journey.RunFor(5);
    EXPECT_EQ(journey.Text("MainButton"), "Cast");
}

// The preference marks the boosters' tutorial as shown and has to be set before the start, or the
// tutorial could come between the catch and the next attempt.
void StartPastTheBoostersTutorial(Journey& journey) {
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
}

TEST(CatchResult, SkipInTheCountShowsTheWholeCatchAtOnce) {
    Journey journey;
    journey.Start();
    journey.dice.Rig(Draw::Species, 0);
    FightUntilTheCatchScreen(journey);
    journey.WaitFor("NewRecord");
    journey.RunFor(0.4f);
    journey.Picture("catch_counting");
    const auto stars = std::to_string(journey.Player().Count("stars"));
    // The count must still be under way here, or Skip would have nothing to cut short and the
    // checks after it would prove nothing.
    EXPECT_NE(journey.Text("StarCount"), stars + " stars");

    journey.Tap("Skip");
    EXPECT_EQ(journey.Text("FishName"), "Yellowtail Damselfish");
    EXPECT_EQ(journey.Text("StarCount"), stars + " stars");
    // On a new player's first catch the whole amount is an improvement, so the record and the
    // place's total both equal the stars earned.
    EXPECT_EQ(journey.Text("NewRecord"), "New record! +" + stars);
    EXPECT_EQ(std::to_string(journey.Data().worldmap.playerLocationStars.Value), stars);
    EXPECT_TRUE(journey.Sees("NewSpecies") && journey.Sees("InTank"));

    Proceed(journey);
    ExpectPaidAndReadyToFish(journey);
}

TEST(CatchResult, SkipWhileThePearlFliesLeavesNothingForTheNextAttempt) {
    Journey journey({.starter = "veteran"});
    StartPastTheBoostersTutorial(journey);
    journey.dice.Rig(Draw::Legendary, 1);
    FightUntilTheCatchScreen(journey);
    // Waits until the token is in the air, so that Skip interrupts the flight and not the count
    // before it.
    journey.WaitFor("the pearl", [&] { return journey.Find("FlyingCurrency/pearls/Token"); });
    journey.Tap("Skip");
    Proceed(journey);
    ExpectPaidAndReadyToFish(journey);
}

TEST(CatchResult, ALegendaryFishBringsAPearl) {
    Journey journey({.starter = "veteran"});
    StartPastTheBoostersTutorial(journey);
    // Read before the fight, because the server adds the pearl before the counter on the screen
    // shows it.
    const auto pearls = journey.Player().Count("pearls");
    journey.dice.Rig(Draw::Legendary, 1);
    FightUntilTheCatchScreen(journey);
    journey.WaitFor("NewRecord");
    journey.RunFor(0.6f);
    journey.Picture("catch_legendary");
    EXPECT_EQ(journey.Text("FishName"), "Spotted Eagle Ray");
    EXPECT_TRUE(journey.Sees("PearlFound") && journey.Sees("Released"));
    EXPECT_EQ(journey.Text("PearlsCounter"), std::to_string(pearls));

    journey.WaitForText("PearlsCounter", std::to_string(pearls + 1));
    journey.RunFor(0.8f);
    journey.Picture("catch_tokens");
    Proceed(journey);
    ExpectPaidAndReadyToFish(journey);
}

TEST(CatchResult, AFishBelowItsRecordEarnsNoStars) {
    Journey journey({.starter = "veteran", .arrange = [](devserver::Player& player) {
                         // Raises the existing records above what the rigged fish will earn, so
                         // that the catch improves none of them.
                         for (auto& [name, record] : player.fish) record.stars = 64;
                     }});
    StartPastTheBoostersTutorial(journey);
    journey.dice.Rig(Draw::Legendary, 0);
    journey.dice.Rig(Draw::Species, 0.45);
    FightUntilTheCatchScreen(journey);
    journey.WaitForText("MainButton", "Proceed");
    journey.Reach("MainButton");
    journey.Picture("catch_plain");
    // With no stars to count there is nothing to skip either.
    EXPECT_FALSE(journey.Sees("NewRecord") || journey.Sees("NewSpecies") || journey.Sees("Skip"));

    Proceed(journey);
    ExpectPaidAndReadyToFish(journey);
}

}  // namespace
}  // namespace brinvale
