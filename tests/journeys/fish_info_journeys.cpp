/*
 * Follows the fish information window from the places that open it, the fish list and the order
 * board, to the places it leads to, the record list and the fishing scene. Window contents depend
 * on server answers, so the tests wait for an idle network and then a short moment before they
 * read or photograph them. The go-fishing tests are a pair: one starts at the fish's own location
 * and the other in the town, and they differ in whether a location is selected on the server.
 */
#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "model/game_data.h"
#include "scenes/meta_screens.h"

namespace brinvale {
namespace {

using devserver::Draw;
using testing::HasSubstr;

// The close button can be reached before the records have arrived, so this also waits for the
// network, then gives the window half a second to show them.
void WaitForFishInfo(Journey& journey) {
    journey.Reach("FishInfo/Close");
    journey.WaitFor("the fish's records", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
}

// Finds one row and counts the active children of its parent, itself included. Inactive children
// are left out, so rows that are merely hidden do not raise the number.
int VisibleRows(Journey& journey) {
    const SceneObject& first = journey.WaitFor("RecordRow");
    int shown = 0;
    for (int i = 0; i < first.Parent()->ChildCount(); ++i)
        shown += first.Parent()->Child(i).IsActive() ? 1 : 0;
    return shown;
}

TEST(FishInformation, OpensFromTheFishListAndLeadsToTheWorldRecordsOnce) {
    Journey journey({.arrange = [](auto& player) {
        player.fishCaught = 9;
        // The stars and catches given here are the very values the window must show below.
        player.fish["caranx_ruber"] = {.catches = 9, .stars = 42};
    }});
    journey.Start();
    journey.Tap("FishListButton");
    journey.Reach("FishList/Close");
    journey.Tap("Fish_caranx_ruber");
    WaitForFishInfo(journey);
    journey.Picture("fish_info");
    EXPECT_EQ(journey.Text("FishInfo/TitleBar"), "BAR JACK");
    EXPECT_EQ(journey.Text("FishInfo/Stars/Value"), "42 stars");
    EXPECT_EQ(journey.Text("FishInfo/TimesCaught/Value"), "9");
    EXPECT_THAT(journey.Text("FishInfo/WorldRecord/Value"), HasSubstr(" KG"));
    EXPECT_FALSE(journey.Text("FishInfo/RecordHolder/Value").empty());

    journey.Tap("FishInfo/Top100");
    journey.Reach("FishRecords/Close");
    journey.WaitFor("the records", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    journey.Picture("fish_records");
    // The record list writes the name in mixed case, while the information window's title has it
    // in capitals.
    EXPECT_EQ(journey.Text("FishRecords/TitleBar"), "Bar Jack");
    const int rows = VisibleRows(journey);
    EXPECT_EQ(rows, 13);
    journey.Tap("FishRecords/Close");
    journey.WaitUntilGone("FishRecords");

    // A second fill lists every angler once.
    journey.Tap("FishListButton");
    journey.Reach("FishList/Close");
    journey.Tap("Fish_caranx_ruber");
    WaitForFishInfo(journey);
    journey.Tap("FishInfo/Top100");
    journey.Reach("FishRecords/Close");
    journey.WaitFor("the records", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    // Compared with the first count: rows left over from the first fill would make this larger
    // than 13.
    EXPECT_EQ(VisibleRows(journey), rows);
    journey.ExpectCountersMatchServer();
}

TEST(FishInformation, GoFishingFromAnOrderAtTheFishsOwnLocationClosesTheScreens) {
    Journey journey({.arrange = [](auto& player) { player.fishCaught = 1; }});
    journey.Start();
    journey.Tap("OrdersButton");
    journey.Reach("OrderBoard/Close");
    journey.WaitFor("the board", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.3f);
    journey.Tap("OrderFish0/Well");
    WaitForFishInfo(journey);
    journey.Picture("fish_info_from_order");
    // The information window lies over the board instead of replacing it, so Go Fishing has two
    // screens to close.
    EXPECT_TRUE(journey.Sees("OrderBoard"));
    journey.Tap("FishInfo/GoFishing");
    journey.WaitUntilGone("FishInfo");
    journey.WaitUntilGone("OrderBoard");
    // The player is already at the fish's location, so no selection may be sent. The town test
    // below expects exactly one.
    EXPECT_EQ(journey.network.Count("location_select"), 0);
    journey.Reach("Start");
    journey.ExpectCountersMatchServer();
}

TEST(FishInformation, ARecordCatchHoldsTheWorldRecordAndHeadsItsList) {
    constexpr char damselfish[] = "microspathodon_chrysurus";
    // Level 8 catches more stars than any rival's damselfish has.
    Journey journey(
        {.arrange = [&](devserver::Player& player) { player.fish[damselfish].researched = 8; }});
    journey.Start();
    // The draws are fixed before the cast. Species 0 has to give the damselfish, since the checks
    // below read that fish's records.
    journey.dice.Rig(Draw::Species, 0);
    journey.dice.Rig(Draw::Size, 1);
    journey.dice.Rig(Draw::Weight, 0);
    LandAFish(journey);
    // Read from the server's player right after the landing, to be compared with the record that
    // the game receives later.
    const double caught = journey.Player().heaviestCatch;

    journey.Tap("FishListButton");
    journey.Reach("FishList/Close");
    journey.Tap(std::string("Fish_") + damselfish);
    WaitForFishInfo(journey);
    journey.Picture("fish_info_record");
    EXPECT_EQ(journey.Text("FishInfo/RecordHolder/Value"), journey.Player().username);
    // Both texts come from the same window, so they are formatted alike; the numeric check after
    // it ties the record to the actual catch.
    EXPECT_EQ(journey.Text("FishInfo/WorldRecord/Value"),
              journey.Text("FishInfo/YourRecord/Value"));
    EXPECT_NEAR(journey.Data().meta.currentFishInfo.world_record, caught, 1e-3);

    journey.Tap("FishInfo/Top100");
    journey.Reach("FishRecords/Close");
    journey.WaitFor("the records", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    journey.Picture("fish_records_record");
    const auto& rows = journey.Data().meta.currentFishInfo.rankings;
    // Stops the test on an empty list, since front() on an empty container is undefined.
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.front().self);
    EXPECT_EQ(rows.front().pos, 1);
    EXPECT_TRUE(journey.Sees("OwnRow"));
    journey.ExpectCountersMatchServer();
}

TEST(FishInformation, GoFishingFromTheTownSwitchesToTheFishsLocation) {
    // No reward waits, which would keep the board shut.
    Journey journey({.starter = "veteran",
                     .arrange = [](devserver::Player& player) { player.orderRewardAmount = 0; }});
    journey.Start();
    journey.Tap("TownButton");
    // The scene's name alone is not enough: the wait also needs play to have begun and the network
    // to be idle before the board is opened.
    journey.WaitFor("the town", [&] {
        return journey.GetEngine().scenes.ActiveName() == "brinvale" && journey.IsPlaying() &&
               journey.network.IsIdle();
    });
    // As the town's board does.
    OpenOrderBoard(journey.GetEngine().scenes.Root());
    journey.Reach("OrderBoard/Close");
    journey.WaitFor("the board", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    journey.Tap("OrderFish0/Well");
    WaitForFishInfo(journey);
    journey.Picture("fish_info_in_town");
    journey.Tap("FishInfo/GoFishing");
    journey.WaitFor("the fishing scene", [&] {
        return journey.GetEngine().scenes.ActiveName() == "FishingMode" && journey.IsPlaying() &&
               journey.network.IsIdle();
    });
    // One request in total, so the switch of scene must not repeat the selection.
    EXPECT_EQ(journey.network.Count("location_select"), 1);
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
