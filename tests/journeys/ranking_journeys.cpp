/*
 * Plays the rankings pop-up as a new player and as a veteran, and checks the player's own row,
 * OwnRow, in each. Both tests open the pop-up through one helper that waits until the network is
 * idle, and only then collect the rows, because these are read from the live scene.
 */
#include <gmock/gmock.h>

#include "driver/journey.h"
#include "engine/core/scene_object.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

void OpenRankings(Journey& journey) {
    journey.Tap("RankingButton");
    journey.Reach("Rankings/Close");
    journey.WaitFor("the rankings", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
}

/// The rows that the list shows, in order.
std::vector<const SceneObject*> Rows(Journey& journey) {
    const SceneObject& first = journey.WaitFor("RecordRow");
    std::vector<const SceneObject*> rows;
    // Inactive children are skipped, so the count is of shown rows. The pointers lead into the
    // live scene: the tests read names through them only while the pop-up is open.
    for (int i = 0; i < first.Parent()->ChildCount(); ++i)
        if (first.Parent()->Child(i).IsActive()) rows.push_back(&first.Parent()->Child(i));
    return rows;
}

TEST(Rankings, ANewPlayerWithoutStarsTrailsTheListWithoutAPlace) {
    Journey journey;
    journey.Start();
    journey.Picture("fishing_rails");
    OpenRankings(journey);
    const auto rows = Rows(journey);
    // OwnRow comes last, so 60 rows stand before it. The assertion ends the test on a wrong count,
    // before back() could meet an empty list.
    ASSERT_EQ(rows.size(), 61u);
    EXPECT_EQ(rows.back()->name, "OwnRow");
    journey.Picture("rankings_new");
    EXPECT_EQ(journey.Text("OwnRow/Place"), "...");
    EXPECT_EQ(journey.Text("OwnRow/StarCount"), "0");
    journey.Tap("Rankings/Close");
    journey.WaitUntilGone("Rankings");

    // A second opening lists everyone once again.
    OpenRankings(journey);
    EXPECT_EQ(Rows(journey).size(), rows.size());
    journey.ExpectCountersMatchServer();
}

TEST(Rankings, AVeteranFindsTheirOwnPlaceInView) {
    Journey journey({.starter = "veteran"});
    journey.Start();
    OpenRankings(journey);
    journey.Picture("rankings_veteran");
    const auto rows = Rows(journey);
    EXPECT_GE(rows.size(), 61u);
    EXPECT_TRUE(journey.CanTap("OwnRow")) << "scrolled into view";
    EXPECT_NE(journey.Text("OwnRow/Place"), "...");
    EXPECT_EQ(journey.Text("OwnRow/Name"), journey.Data().account.playerSettings.Username);
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
