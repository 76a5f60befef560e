#include <gmock/gmock.h>

#include "duels/end/end_duel_screen.h"
#include "duels/matchmaking/location_roulette.h"

namespace brinvale {
namespace {

using Results = EndDuelScreen::DuelEndResults;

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
    int next = 0;
    // A die that keeps offering what the rule must refuse.
    const auto draw = [&next](int count) { return (next++ / 2) % count; };
    const std::vector<int> decoys = MatchmakingLocationSelector::PickDecoys(5, 3, draw);
    ASSERT_EQ(decoys.size(), MatchmakingLocationSelector::decoyCount);
    int previous = 0;
    for (const int decoy : decoys) {
        EXPECT_NE(decoy, 3);
        EXPECT_NE(decoy, previous);
        previous = decoy;
    }
}

TEST(LocationRoulette, AShortListStillGivesDecoysAndAnEmptyOneNone) {
    const auto first = [](int) { return 0; };
    EXPECT_EQ(MatchmakingLocationSelector::PickDecoys(2, 0, first).size(),
              MatchmakingLocationSelector::decoyCount);
    EXPECT_TRUE(MatchmakingLocationSelector::PickDecoys(0, 0, first).empty());
}

}  // namespace
}  // namespace brinvale
