/*
 * Checks how a player's place in a competition is taken from a standings reply, and how two
 * direction flags follow later changes of place. The first test feeds whole replies through
 * SetCompetition. The second calls UpdatePosition step by step on one object, so each expectation
 * depends on the calls before it.
 */
#include <gmock/gmock.h>

#include "model/meta/competition.h"
#include "support/fake_device.h"

namespace brinvale {
namespace {

CompetitionsRankingsResponse StandingsWithOwnPlace(int pos) {
    CompetitionsRankingsResponse reply;
    reply.time_left = 600;
    reply.rankings = {{.pos = 1, .username = "rival"}, {.pos = pos, .self = true}};
    return reply;
}

TEST(Competition, TheOwnRowGivesThePlaceAndAPlayerYetToScoreTakesNoPart) {
    const FakeWallClock clock;
    // A place of -1 in the player's own row is stored as 0, while 4 is stored as it is.
    const std::pair<int, int> places[] = {{4, 4}, {-1, 0}};
    for (const auto& [pos, position] : places) {
        SOCurrentCompetition competition;
        competition.SetCompetition(StandingsWithOwnPlace(pos), clock);
        EXPECT_EQ(competition.competition_position, position) << pos;
    }
}

TEST(Competition, AChangeOfPlaceSaysWhichWayItWent) {
    SOCurrentCompetition competition;
    competition.UpdatePosition(5);
    // A smaller number is the better place: 5 to 3 sets increased, 4 to 6 further down sets
    // decreased.
    competition.UpdatePosition(3);
    EXPECT_TRUE(competition.increased && !competition.decreased);
    competition.UpdatePosition(3);
    EXPECT_FALSE(competition.increased || competition.decreased);
    competition.UpdatePosition(0);
    competition.UpdatePosition(4);
    EXPECT_FALSE(competition.increased || competition.decreased) << "from 0 the flags stay";
    competition.UpdatePosition(6);
    EXPECT_TRUE(competition.decreased);
}

}  // namespace
}  // namespace brinvale
