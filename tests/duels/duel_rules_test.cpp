/*
 * Checks the duel rules that can be worked out from plain values: which end screen is shown, which
 * decoys pass on the location roulette and the reward reel, how long a score counts up and how a
 * fish is named. The rules are called as static functions, so no screen has to be built. Where
 * chance plays a part, the test hands in the drawn number or the die itself, which keeps the
 * outcome the same on each run.
 */
#include <gmock/gmock.h>

#include "duels/end/end_duel_screen.h"
#include "duels/matchmaking/location_roulette.h"
#include "duels/overlays/duel_middle_panels.h"
#include "duels/overlays/duel_top_status.h"
#include "duels/reel/spin_reward_machine.h"

namespace brinvale {
namespace {

using Results = EndDuelScreen::DuelEndResults;

// The end type picks the family of screens and the result picks the side. A legendary end is known
// by its beginning alone, since "legendary_" is enough. A draw by giving up is shown as a win.
TEST(EndDuelScreen, TheEndTypeAndTheResultGiveTheScreen) {
    const struct {
        const char* endType;
        const char* result;
        Results shown;
    } cases[] = {
        {"time_up", "win", Results::normal_win},
        {"time_up", "lose", Results::normal_lose},
        {"time_up", "draw", Results::draw},
        {"legendary_win", "win", Results::legendary_win},
        // The server names a legendary end "legendary_win" for both sides.
        {"legendary_win", "lose", Results::legendary_lose},
        {"legendary_lose", "lose", Results::legendary_lose},
        {"legendary_", "win", Results::legendary_win},
        {"give_up", "lose", Results::giveup_lose},
        {"give_up", "win", Results::giveup_win},
        {"give_up", "draw", Results::giveup_win},
        // An end type that this client does not know follows the result.
        {"time_out", "lose", Results::normal_lose},
        {"", "draw", Results::draw},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(EndDuelScreen::ResultOf(one.endType, one.result), one.shown)
            << one.endType << " " << one.result;
    }
}

TEST(LocationRoulette, DecoysNeverRepeatANeighbourNorShowTheDuelsLocation) {
    // Halving the counter yields each number twice: 0, 0, 1, 1, 2, 2, 3, 3 for five locations. So
    // the die offers both a repeat and the duel's own location, 3.
    int next = 0;
    // A die that keeps offering what the rule must refuse.
    const auto draw = [&next](int count) { return (next++ / 2) % count; };
    const std::vector<int> decoys = MatchmakingLocationSelector::PickDecoys(5, 3, draw);
    // Stops the test on a wrong size, because the loop below would pass on an empty list without
    // checking anything.
    ASSERT_EQ(decoys.size(), MatchmakingLocationSelector::decoyCount);
    // Starting at 0 means that the first decoy may not be location 0 either.
    int previous = 0;
    for (const int decoy : decoys) {
        EXPECT_NE(decoy, 3);
        EXPECT_NE(decoy, previous);
        previous = decoy;
    }
}

TEST(LocationRoulette, AShortListStillGivesDecoysAndAnEmptyOneNone) {
    const auto first = [](int) { return 0; };
    // With two locations, one of them the duel's, both rules cannot hold for a row of decoys, and
    // the die is stuck at 0. The full count is still expected, so picking has to end without
    // waiting for a better draw.
    EXPECT_EQ(MatchmakingLocationSelector::PickDecoys(2, 0, first).size(),
              MatchmakingLocationSelector::decoyCount);
    EXPECT_TRUE(MatchmakingLocationSelector::PickDecoys(0, 0, first).empty());
}

TEST(RewardReel, DecoysFollowEachReelsTable) {
    const struct {
        bool premium;
        // A limit belongs to the prize below it: on the ordinary reel 10 is still gold and 11 is
        // bucks, and 85 is a booster and 86 bait. The premium reel makes that last step between 80
        // and 81.
        int r;
        PrizeType type;
    } types[] = {
        {false, 0, PrizeType::FishGold},
        {false, 10, PrizeType::FishGold},
        {false, 11, PrizeType::FishBucks},
        {false, 30, PrizeType::FishBucks},
        {false, 45, PrizeType::ResearchCrystals},
        {false, 85, PrizeType::Booster},
        {false, 86, PrizeType::Bait},
        {true, 20, PrizeType::FishGold},
        {true, 40, PrizeType::FishBucks},
        {true, 60, PrizeType::ResearchCrystals},
        {true, 80, PrizeType::Booster},
        {true, 81, PrizeType::Bait},
    };
    for (const auto& one : types)
        EXPECT_EQ(SpinRewardMachine::DecoyType(one.premium, one.r), one.type) << one.r;

    // Amounts come of a real r, whose last fifth of a point gives the rarest.
    const struct {
        bool premium;
        PrizeType type;
        // Not an int as in the table above: 99.8 still gives 25 gold and 99.9 gives 100, which
        // whole numbers could not tell apart. A higher r does not always mean more, as boosters
        // fall from 10 at 55 to 5 at 70.
        float r;
        int amount;
    } amounts[] = {
        {false, PrizeType::FishGold, 90, 3},
        {false, PrizeType::FishGold, 99, 10},
        {false, PrizeType::FishGold, 99.5f, 25},
        {false, PrizeType::FishGold, 99.8f, 25},
        {false, PrizeType::FishGold, 99.9f, 100},
        {false, PrizeType::FishBucks, 98.5f, 1000},
        {false, PrizeType::FishBucks, 99.8f, 1000},
        {false, PrizeType::FishBucks, 99.9f, 5000},
        {true, PrizeType::FishBucks, 67.5f, 5000},
        {false, PrizeType::ResearchCrystals, 97.5f, 250},
        {false, PrizeType::Booster, 18, 10},
        {false, PrizeType::Booster, 55, 10},
        {false, PrizeType::Booster, 70, 5},
        {true, PrizeType::Bait, 0, 10},
    };
    for (const auto& one : amounts) {
        EXPECT_EQ(SpinRewardMachine::DecoyAmount(one.premium, one.type, one.r), one.amount)
            << static_cast<int>(one.type) << " " << one.r;
    }
    EXPECT_EQ(SpinRewardMachine::PrizeSprite(false, PrizeType::FishBucks, 5000, 0, ""),
              "currencys/fish_bucks_4");
}

TEST(RewardReel, PicturesByAmountAndName) {
    EXPECT_EQ(SpinRewardMachine::PrizeSprite(false, PrizeType::FishBucks, 2500, 0, ""),
              "currencys/fish_bucks_3");
    // The number in the picture's name is not the amount won: 25 gold show gold_pile_50.
    EXPECT_EQ(SpinRewardMachine::PrizeSprite(false, PrizeType::FishGold, 25, 0, ""),
              "currencys/gold_pile_50");
    // An amount without a picture shows none.
    EXPECT_EQ(SpinRewardMachine::PrizeSprite(false, PrizeType::FishGold, 7, 0, ""), "");
    // Without a name the booster is found by its number, here 41. With a name, as in the next
    // check, the name gives the picture.
    EXPECT_EQ(SpinRewardMachine::PrizeSprite(false, PrizeType::Booster, 5, 41, ""),
              "boosters/booster_bait");
    EXPECT_EQ(SpinRewardMachine::PrizeSprite(false, PrizeType::Booster, 5, 0, "booster_speed"),
              "boosters/booster_speed");
    // The same number, 59, stands for a different bait on each reel, so the premium flag decides
    // the picture.
    EXPECT_EQ(SpinRewardMachine::PrizeSprite(true, PrizeType::Bait, 10, 59, ""),
              "bait/bait_micropterus_dolomieui");
    EXPECT_EQ(SpinRewardMachine::PrizeSprite(false, PrizeType::Bait, 10, 59, ""),
              "bait/bait_Kyphosus_sectatrix");
    // Unknown prizes count as bucks.
    EXPECT_EQ(SpinRewardMachine::TypeOf("pearls"), PrizeType::FishBucks);
    EXPECT_EQ(SpinRewardMachine::TypeOf("crystals"), PrizeType::ResearchCrystals);
}

TEST(DuelScores, ARiseCountsUpATenthOfASecondAStarAndAtMostOnePointTwo) {
    // From 3 to 5 is two stars, 0.2 seconds. Twelve stars just reach the limit of 1.2, and forty
    // would take 4 seconds without it.
    EXPECT_FLOAT_EQ(ActiveDuelMainUITopStautsManager::CountUpSeconds(3, 5), 0.2f);
    EXPECT_FLOAT_EQ(ActiveDuelMainUITopStautsManager::CountUpSeconds(3, 15), 1.2f);
    EXPECT_FLOAT_EQ(ActiveDuelMainUITopStautsManager::CountUpSeconds(0, 40), 1.2f);
}

TEST(DuelFishes, AnEmptyFishIsNamedByItsBait) {
    // The leading "bait_" is cut off to get the fish's key. When the fish has a name, the bait is
    // ignored.
    EXPECT_EQ(ActiveDuelMainUIMiddleScreenManager::FishKey("", "bait_balistes_vetula"),
              "balistes_vetula");
    EXPECT_EQ(ActiveDuelMainUIMiddleScreenManager::FishKey("red_hind", "bait_x"), "red_hind");
}

}  // namespace
}  // namespace brinvale
