#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using devserver::Draw;

void OpenOrders(Journey& journey) {
    journey.Tap("OrdersButton");
    journey.Reach("OrderBoard/Close");
    journey.WaitFor("the board", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.3f);
}

void CloseOrders(Journey& journey) {
    journey.Tap("OrderBoard/Close");
    journey.WaitUntilGone("OrderBoard");
}

void Catch(Journey& journey, double speciesDraw) {
    journey.dice.Rig(Draw::Species, speciesDraw);
    LandAFish(journey);
}

TEST(Orders, ANewPlayersFirstOrderIsCaughtAndDeliveredIntoTheTown) {
    Journey journey;
    journey.Start();
    OpenOrders(journey);
    journey.Picture("order_board_first");
    EXPECT_TRUE(journey.Sees("OrderCard0"));
    EXPECT_FALSE(journey.Sees("OrderCard1"));
    EXPECT_EQ(journey.Text("OrderCard0/Reward"), "100");
    EXPECT_FALSE(journey.Sees("OrderBoard/Reject"));
    EXPECT_EQ(journey.Text("OrderFish0/Caught"), "0/1");
    EXPECT_EQ(journey.Text("OrderFish1/Caught"), "0/1");
    journey.Tap("OrderBoard/Deliver");
    journey.RunFor(0.5f);
    EXPECT_EQ(journey.network.Count("order_deliver"), 0);
    CloseOrders(journey);

    Catch(journey, 0);
    Catch(journey, 0.3);
    journey.WaitFor("OrdersButton/Badge");
    OpenOrders(journey);
    EXPECT_EQ(journey.Text("OrderFish0/Caught"), "1/1");
    EXPECT_EQ(journey.Text("OrderFish1/Caught"), "1/1");
    journey.Picture("order_board_complete");
    journey.Tap("OrderBoard/Deliver");
    journey.WaitFor("the town", [&] {
        return journey.IsPlaying() && journey.Data().startup.activeScene.Value == "brinvale";
    });
    EXPECT_TRUE(journey.Data().meta.orderBoard.can_collect);
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
