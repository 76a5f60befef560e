#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

constexpr double day = 24 * 60 * 60;

/// Bait for the many catches that these journeys land.
const JourneyOptions anglers{
    .arrange = [](devserver::Player& player) { player.owned["bait_location_belize"] = 100; }};

void StartPastThePrompts(Journey& journey) {
    for (const char* shown : {"boosters_minitutorial_showned", "choose_username_popup_shown",
                              "player_profile_tutorial_shown"}) {
        journey.device.preferences.SetInt(shown, 1);
    }
    journey.Start();
}

/// The location's commonest fish, at the largest size its level allows.
void HookTheCommonestFish(Journey& journey) {
    journey.dice.Rig(devserver::Draw::Species, 0);
    journey.dice.Rig(devserver::Draw::Size, 1);
}

/// A catch of the commonest fish that beats its record by far more than two stars: the server
/// forgets the record and raises the fish a few levels.
void LandABigCatch(Journey& journey) {
    journey.EditPlayer([](devserver::Player& player) {
        for (auto& [species, record] : player.fish) {
            record.catches = std::max(record.catches, 10);
            record.stars = 0;
        }
    });
    HookTheCommonestFish(journey);
    HookAFish(journey);
    WinTheFight(journey);
    EXPECT_GE(journey.Data().fishing.fishCaughtStars.Value -
                  journey.Data().fishing.fishCaughtStarsLastRecord.Value,
              20U);
    Proceed(journey);
    journey.WaitFor("Start");
}

void LandTheCommonestFish(Journey& journey) {
    HookTheCommonestFish(journey);
    LandAFish(journey);
}

/// Waits as long as the prompt would take to come, and says whether it came.
bool PromptCame(Journey& journey) {
    journey.RunFor(1.5f);
    return journey.Sees("AskForAReview");
}

TEST(Review, OnDayTwoAfterTenCatchesAGoodCatchAsksAndFewerStarsSendFeedback) {
    Journey journey(anglers);
    StartPastThePrompts(journey);
    for (int fish = 1; fish < 9; ++fish) LandTheCommonestFish(journey);
    // The ninth beats its record, but on the first day nobody is asked.
    LandABigCatch(journey);
    EXPECT_FALSE(PromptCame(journey));

    journey.device.wallClock.Advance(day);
    journey.Start();
    LandABigCatch(journey);
    ASSERT_TRUE(PromptCame(journey)) << "the tenth catch, on the second day";
    journey.Reach("AskForAReview/Stars14");
    journey.Picture("ask_for_a_review");
    journey.Tap("AskForAReview/Stars14");
    journey.Reach("Feedback/SendFeedback");
    // Nothing is sent while the box is empty.
    journey.Tap("Feedback/SendFeedback");
    journey.RunFor(0.5f);
    EXPECT_TRUE(journey.Sees("Feedback"));
    const std::string feedback = "More <b>pike</b>, please & thanks";
    journey.Type("Feedback/FeedbackField", feedback);
    journey.Picture("review_feedback");
    journey.Tap("Feedback/SendFeedback");
    journey.WaitUntilGone("Feedback");
    journey.WaitFor("SimpleDialog");
    journey.RunFor(0.5f);
    journey.Picture("review_feedback_received");
    journey.Tap("SimpleDialog/Yes");
    journey.WaitUntilGone("SimpleDialog");
    EXPECT_THAT(journey.store.Reports("feedback"), testing::ElementsAre(feedback));

    // Feedback counts as rated: not even 28 days and ten more catches ask again.
    journey.device.wallClock.Advance(28 * day);
    journey.Start();
    for (int fish = 0; fish < 9; ++fish) LandTheCommonestFish(journey);
    LandABigCatch(journey);
    EXPECT_FALSE(PromptCame(journey));
    EXPECT_TRUE(journey.device.shell.dialogs.empty());
    journey.ExpectCountersMatchServer();
}

/// Nine catches on the first day, and a tenth on the next that beats its record.
void ReachThePromptOnDayTwo(Journey& journey) {
    StartPastThePrompts(journey);
    for (int fish = 0; fish < 9; ++fish) LandTheCommonestFish(journey);
    journey.device.wallClock.Advance(day);
    journey.Start();
    LandABigCatch(journey);
    if (!PromptCame(journey)) journey.Fail("No review prompt on the second day");
}

/// The prompt's five stars, and the native dialog's button by its place.
void RateFiveStars(Journey& journey, std::size_t button) {
    journey.Tap("AskForAReview/Stars5");
    journey.WaitFor("the native dialog", [&] { return !journey.device.shell.dialogs.empty(); });
    EXPECT_THAT(journey.device.shell.dialogs.front().buttons.size(), 3U);
    journey.Picture("review_native");
    journey.device.shell.Choose(button);
    journey.RunFrame();
}

TEST(Review, FiveStarsLeadToTheStoreDialogLaterAsksAgainIn28DaysNoThanksNever) {
    Journey journey(anglers);
    ReachThePromptOnDayTwo(journey);
    constexpr std::size_t later = 1;
    RateFiveStars(journey, later);
    EXPECT_TRUE(journey.device.shell.links.empty()) << "later opens no store";

    // Ten catches later, within the 28 days, the prompt stays away.
    journey.device.wallClock.Advance(27 * day);
    journey.Start();
    for (int fish = 0; fish < 9; ++fish) LandTheCommonestFish(journey);
    LandABigCatch(journey);
    EXPECT_FALSE(PromptCame(journey));
    journey.device.wallClock.Advance(day);
    journey.Start();
    LandABigCatch(journey);
    ASSERT_TRUE(PromptCame(journey)) << "28 days after Later";
    constexpr std::size_t noThanks = 2;
    RateFiveStars(journey, noThanks);
    EXPECT_TRUE(journey.device.shell.links.empty());

    journey.device.wallClock.Advance(60 * day);
    journey.Start();
    for (int fish = 0; fish < 9; ++fish) LandTheCommonestFish(journey);
    LandABigCatch(journey);
    EXPECT_FALSE(PromptCame(journey)) << "no thanks is for good";
    journey.ExpectCountersMatchServer();
}

TEST(Review, RateNowOpensTheStorePage) {
    Journey journey(anglers);
    ReachThePromptOnDayTwo(journey);
    RateFiveStars(journey, 0);
    ASSERT_EQ(journey.device.shell.links.size(), 1U);
    EXPECT_THAT(journey.device.shell.links.front(), HasSubstr("details?id="));
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
