/*
 * Follows the three boosters from the tutorial that introduces them to switching, restarting,
 * running out and buying more. The number of fish caught decides whether the tutorial comes, so
 * the tests set it on the server's player before the start: 19 leaves one catch to go, 20 has it
 * waiting. The bait is confirmed first in those tests, and only then do they look for the tutorial
 * or the start button. The veteran tests set a preference instead, which must also be in place
 * before the start.
 */
#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/shopping.h"
#include "foundations/data/listen.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

// The count is captured by value because the function returns before the arrange step runs.
JourneyOptions HavingCaught(int fish) {
    return {.arrange = [fish](devserver::Player& player) { player.fishCaught = fish; }};
}

// The boosters are drawn over the tutorial, so its arrow must keep clear of them.
void ExpectTheArrowInSight(Journey& journey) {
    const Rect arrow = journey.WaitFor("BoostersTutorial/Arrow").Frame().WorldRect();
    for (const char* booster : {"WeightBooster", "BiteBooster", "SpeedBooster"}) {
        const Rect place = journey.WaitFor(booster).Frame().WorldRect();
        // Two rectangles are clear of each other when one ends before the other begins, along x or
        // along y. Touching edges pass: an arrow from x 100 to 140 is clear of a booster that
        // starts at 140, whatever their heights.
        EXPECT_TRUE(arrow.max.x <= place.min.x || place.max.x <= arrow.min.x ||
                    arrow.max.y <= place.min.y || place.max.y <= arrow.min.y)
            << booster;
    }
}

// Accepts the entry the list opens with, without tapping another.
void ConfirmTheBait(Journey& journey) {
    journey.Tap("BaitButton");
    journey.Tap("ConfirmBait");
}

TEST(Boosters, TheTwentiethCatchStartsTheTutorialWhichEndsInABoostedCast) {
    Journey journey(HavingCaught(19));
    journey.Start();
    ConfirmTheBait(journey);
    journey.Reach("Start");
    // One catch short of twenty the boosters are not shown at all.
    EXPECT_FALSE(journey.Sees("WeightBooster"));

    HookAFish(journey);
    WinTheFight(journey);
    Proceed(journey);
    journey.WaitForText("BoostersTutorial/Dialog", "Weight Booster");
    journey.RunFor(1);
    journey.Picture("boosters_tutorial");
    ExpectTheArrowInSight(journey);
    // While the dialog speaks of the first booster, the next one and the start button are locked.
    EXPECT_FALSE(journey.CanTap("BiteBooster"));
    EXPECT_FALSE(journey.CanTap("Start"));

    // Off and on again: an earlier switch no longer moves the tutorial.
    for (int tap = 0; tap < 3; ++tap) journey.Tap("WeightBooster");
    // Three taps leave the weight booster on, yet the dialog has moved on by one step only.
    EXPECT_THAT(journey.Text("BoostersTutorial/Dialog"), HasSubstr("Bite Booster"));
    journey.Tap("BiteBooster");
    journey.Tap("SpeedBooster");
    // The closing dialog is recognised by the player's name in it.
    journey.WaitForText("BoostersTutorial/Dialog", journey.Data().account.playerUsername.Value);
    journey.Picture("boosters_tutorial_end");
    ExpectTheArrowInSight(journey);
    // This button takes the place of the ordinary start, so the cast follows without StartAttempt.
    journey.Tap("TutorialStart");

    Cast(journey);
    WinTheFight(journey);
    Proceed(journey);
    WaitUntilAtRest(journey);
    for (const char* booster : {"WeightBooster", "BiteBooster", "SpeedBooster"})
        EXPECT_EQ(journey.Text(booster), "x4");
    EXPECT_FALSE(journey.Sees("BoostersTutorial"));
    journey.ExpectCountersMatchServer();
}

TEST(Boosters, SkippingFreesTheSwitchesWhichOutlastARestart) {
    Journey journey(HavingCaught(20));
    journey.Start();
    ConfirmTheBait(journey);
    journey.Tap("SkipTutorial");
    journey.Tap("SpeedBooster");
    journey.Tap("BiteBooster");
    journey.Reach("Start");

    // The bite booster was switched on above and is now taken away. After the second start only
    // the speed booster may be on: the bite booster has nothing left, and the weight booster was
    // never switched.
    journey.EditPlayer([](devserver::Player& player) { player.owned["booster_bite"] = 0; });
    journey.Start();
    journey.WaitFor("SpeedBooster/On");
    EXPECT_TRUE(journey.Sees("WeightBooster/Off"));
    EXPECT_TRUE(journey.Sees("BiteBooster/Off"));
    ConfirmTheBait(journey);
    journey.Reach("Start");
    EXPECT_FALSE(journey.Sees("BoostersTutorial"));
    journey.ExpectCountersMatchServer();
    StartAttempt(journey);
}

TEST(Boosters, ATutorialSkippedAtOnceIsNotAnnouncedAfterwards) {
    Journey journey(HavingCaught(20));
    journey.Start();
    ConfirmTheBait(journey);
    // The button is looked up before the listening begins, so that only the half second below
    // passes before the tap.
    SceneObject& skip = journey.WaitFor("SkipTutorial");
    int announced = 0;
    // Counts the pop-ups announced from here on; the skipped tutorial must add none, not even a
    // second after the tap.
    Listen(journey.Data().foundation.onPopUpOpened, *journey.WaitFor("Start").Parent(),
           [&] { ++announced; });
    // Late enough for the announcement to fall within the tutorial's fade.
    journey.RunFor(0.5f);
    journey.TapAt(skip.Frame().WorldRect().Center());
    journey.RunFor(1);
    EXPECT_FALSE(journey.Sees("BoostersTutorial"));
    EXPECT_EQ(announced, 0);
}

TEST(Boosters, OneThatRanOutLeadsToTheShopExceptInADuel) {
    Journey journey({.starter = "veteran", .arrange = [](devserver::Player& player) {
                         player.owned["booster_bite"] = 0;
                     }});
    // A recovered account is spared the tutorial.
    journey.device.preferences.SetInt("MustCheckBoostersTutrialStatus", 1);
    journey.Start();
    journey.Tap("WeightBooster");
    journey.RunFor(0.5f);
    journey.Picture("main_veteran");

    GameData& data = journey.Data();
    // The status is set directly in the data, so no duel has to be played.
    data.foundation.fishingGameStatus.SetValue(FishingGameStatus::Duel);
    journey.Tap("BiteBooster");
    // Gives a shop time to open, without which its absence would prove nothing.
    journey.RunFor(1);
    EXPECT_FALSE(journey.Sees("Shop"));

    data.foundation.fishingGameStatus.SetValue(FishingGameStatus::Normal);
    journey.Tap("BiteBooster");
    journey.Tap("booster_bite/BuyWithGold");
    journey.WaitForText("Shop/Confirmation", "added");
    CloseShop(journey);
    // Ten were bought on top of none, and buying does not switch the booster on.
    journey.WaitForText("BiteBooster", "x10");
    EXPECT_TRUE(journey.Sees("BiteBooster/Off"));
    journey.ExpectCountersMatchServer();
}

// The boosters share the screen with every menu button, on a phone and on a tablet.
class BoostersBeside : public testing::TestWithParam<glm::ivec2> {};

TEST_P(BoostersBeside, TheMenuButtonsWhichStayWithinReach) {
    Journey journey({.starter = "veteran", .window = GetParam()});
    journey.device.preferences.SetInt("MustCheckBoostersTutrialStatus", 1);
    journey.Start();
    // The checks in the loop ask about the present moment, so the menu has to be ready before
    // them.
    journey.Reach("WeightBooster");
    for (const char* button : {"ShopButton", "FishListButton", "TownButton", "GearButton",
                               "SettingsButton", "OrdersButton", "RankingButton", "WorldMapButton",
                               "BaitButton", "WeightBooster", "BiteBooster", "SpeedBooster"}) {
        EXPECT_TRUE(journey.CanTap(button)) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoostersBeside,
                         testing::Values(glm::ivec2{540, 1170}, glm::ivec2{768, 1024}),
                         [](const testing::TestParamInfo<glm::ivec2>& shape) {
                             // Gives names such as 540x1170. GoogleTest accepts only letters,
                             // digits and underscores here, hence the x between the numbers.
                             return std::to_string(shape.param.x) + "x" +
                                    std::to_string(shape.param.y);
                         });

}  // namespace
}  // namespace brinvale
