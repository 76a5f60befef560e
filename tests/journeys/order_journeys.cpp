/*
 * Plays the order board from end to end on the real screens, with a development server behind a
 * fake network whose requests can be counted, delayed and waited for. A test builds a Journey,
 * starts it, opens the board through OpenOrders and then taps objects by name. What the player
 * sees is checked through texts and visible objects, and what was sent is checked through the
 * request counts. Fisher arranges the server's player before the game starts, so its changes must
 * be in place before Start.
 */
#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/sight.h"
#include "model/game_data.h"
#include "model/town/skip_time_formula.h"
#include "support/fake_device.h"

#include <chrono>

namespace brinvale {
namespace {

using devserver::Draw;

// The Close button can be reached before the board's data has come, so this also waits for the
// network to fall idle, and then a little longer for the view to settle. Tests read card texts
// straight after it without further waits.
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

// The draw is rigged before the cast, because the species is decided during the catch. The first
// test uses 0 and 0.3 to get one of each fish that its order asks for, which turns both lines from
// 0/1 to 1/1.
void Catch(Journey& journey, double speciesDraw) {
    journey.dice.Rig(Draw::Species, speciesDraw);
    LandAFish(journey);
}

// Covers both answers of the Deliver button: with the fish at 0/1 it sends nothing, and with both
// at 1/1 it sends one request and leads into the town.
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
    // Gives a wrongly sent delivery time to arrive, since a count of zero read at once would prove
    // little.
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
    // A second tap as the board goes away delivers nothing more, which the server would refuse.
    journey.WaitFor("the delivery's reply",
                    [&] { return journey.Data().meta.orderBoard.herbMustWalk; });
    // Taps the button's position directly, as the board may already be leaving and the button need
    // not be open to an ordinary tap.
    journey.TapAt(sight::CenterOf(*sight::Named(journey.GetEngine(), "OrderBoard/Deliver").at(0)));
    journey.RunFor(0.5f);
    EXPECT_EQ(journey.network.Count("order_deliver"), 1);
    journey.WaitFor("the town", [&] {
        return journey.IsPlaying() && journey.Data().startup.activeScene.Value == "brinvale";
    });
    EXPECT_TRUE(journey.Data().meta.orderBoard.can_collect);
    journey.ExpectCountersMatchServer();
}

/// A player who has fished before, so that the board is full.
JourneyOptions Fisher(std::function<void(devserver::Player&)> more = {}) {
    // The extra step is captured by value, because the returned options outlive this call's
    // argument.
    return {.arrange = [more](devserver::Player& player) {
        player.fishCaught = 1;
        player.owned["gold"] = 500;
        // Runs last so that a test can override the defaults above, as when 500 gold becomes 0. An
        // empty function is skipped.
        if (more) more(player);
    }};
}

/// The card of an open order that is not on its own on the board.
void ExpectFourCardsOneLocked(Journey& journey) {
    // Counts the locked cards instead of naming one, since the locked order may be on any of the
    // four.
    int locked = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string card = "OrderCard" + std::to_string(i);
        EXPECT_TRUE(journey.Sees(card)) << card;
        if (journey.Sees(card + "/Requirement")) {
            ++locked;
            EXPECT_EQ(journey.Text(card + "/Requirement"), "Restaurant Level 2");
        }
    }
    EXPECT_EQ(locked, 1);
}

// No card is tapped before Reject, so it falls on the order that the board opens with, card 0.
TEST(Orders, AnOrderRejectedWaitsAndIsSkippedForGold) {
    Journey journey(Fisher());
    journey.Start();
    OpenOrders(journey);
    journey.Picture("order_board");
    ExpectFourCardsOneLocked(journey);
    journey.Tap("OrderBoard/Reject");
    journey.Tap("SimpleDialog/Yes");
    journey.WaitFor("OrderCard0/TimeLeft");
    EXPECT_EQ(journey.network.Count("order_reject"), 1);

    journey.Tap("OrderCard0");
    journey.WaitFor("OrderLocked");
    journey.Picture("order_board_waiting");
    // Read before paying, while the panel still shows it. The gold left is checked against this
    // text, so a price of 20 would have to leave 480.
    const std::string price = journey.Text("OrderLocked/SkipPrice");
    EXPECT_NE(price, "0");
    journey.Tap("OrderLocked/PayGold");
    journey.WaitUntilGone("OrderCard0/TimeLeft");
    EXPECT_EQ(journey.network.Count("order_skip_time"), 1);
    EXPECT_EQ(journey.Player().Count("gold"), 500 - std::stoi(price));
    journey.ExpectCountersMatchServer();
}

// A free pearl completes the first order without fishing, and the order is then rejected while its
// old card can still be tapped.
TEST(Orders, ACompleteOrderRejectedIsNotDeliveredWhileItStillShows) {
    Journey journey(Fisher([](auto& player) { player.meta.restaurant.collected = 30; }));
    journey.Start();
    OpenOrders(journey);
    journey.WaitFor("PearlTutorial");
    journey.Tap("OrderBoard/Pearl");
    // The first board request came from opening the board, so the second shows that the pearl was
    // followed by a fresh board.
    journey.WaitFor("the free pearl", [&] { return journey.network.Count("order_board") >= 2; });
    journey.WaitFor("OrderBoard/PearlUsed");
    journey.Tap("OrderBoard/Reject");
    // Set only now, so that the pearl's replies come at normal speed and the rejection's is slow
    // enough to leave time for the tap on Deliver.
    journey.network.delay = 2;
    journey.Tap("SimpleDialog/Yes");
    // Its card shows until the new board comes, and the server no longer holds it.
    const SceneObject& deliver = *sight::Named(journey.GetEngine(), "OrderBoard/Deliver").at(0);
    // An empty reason means that nothing keeps the button from being touched, so the tap lands on
    // it and not on the closing dialog.
    journey.WaitFor("the board in view", [&] { return sight::WhyUntouchable(deliver).empty(); });
    journey.TapAt(sight::CenterOf(deliver));
    journey.WaitFor("OrderCard0/TimeLeft");
    EXPECT_EQ(journey.network.Count("order_deliver"), 0);
}

/// The first order starts its wait again, and is shown waiting.
void RejectTheFirstOrderAndLookAtIt(Journey& journey) {
    journey.Tap("OrderBoard/Reject");
    journey.Tap("SimpleDialog/Yes");
    journey.WaitFor("OrderCard0/TimeLeft");
    journey.Tap("OrderCard0");
}

TEST(Orders, AnOpenBoardCatchesUpWithTheTimeTheGameWasAway) {
    Journey journey(Fisher());
    journey.Start();
    OpenOrders(journey);
    RejectTheFirstOrderAndLookAtIt(journey);
    journey.WaitFor("OrderLocked");
    // This is 602 seconds. Taking away the 300 of the pause leaves 302, which is the 5M 2S
    // expected below and the number given to the price formula.
    EXPECT_EQ(journey.Text("OrderCard0/TimeLeft"), "10M 2S");
    const int boards = journey.network.Count("order_board");

    // Back after five minutes: the board asks again, and the wait and its price are shorter.
    journey.Pause(300);
    journey.WaitFor("the board again",
                    [&] { return journey.network.Count("order_board") > boards; });
    // The count rises when the request arrives, which is before its reply has changed the board.
    journey.WaitFor("the board", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    EXPECT_EQ(journey.Text("OrderCard0/TimeLeft"), "5M 2S");
    EXPECT_EQ(journey.Text("OrderLocked/SkipPrice"),
              std::to_string(SkipTimeFormula::CalculateFishGold(302)));

    // A closed board asks for nothing.
    CloseOrders(journey);
    journey.Pause(60);
    journey.RunFor(1);
    // The one extra request is from the earlier pause, so the pause with the board closed added
    // none.
    EXPECT_EQ(journey.network.Count("order_board"), boards + 1);
}

// The order's wait is real but the player holds no gold, so the tap on the price must open the
// store without asking the server to skip.
TEST(Orders, SkippingWithoutTheGoldOpensTheGoldStore) {
    Journey journey(Fisher([](auto& player) { player.owned["gold"] = 0; }));
    journey.Start();
    OpenOrders(journey);
    RejectTheFirstOrderAndLookAtIt(journey);
    journey.Tap("OrderLocked/PayGold");
    journey.WaitFor("GoldStore");
    EXPECT_EQ(journey.network.Count("order_skip_time"), 0);
    journey.ExpectCountersMatchServer();
}

// Starts with one pearl and uses the button on three cards: the first leaves the count at 1, the
// second takes it to 0 and the third is refused.
TEST(Orders, TheFirstPearlAfterThirtyOrdersIsFreeAndTheNextIsPaid) {
    Journey journey(Fisher([](auto& player) {
        player.meta.restaurant.collected = 30;
        player.owned["pearls"] = 1;
    }));
    journey.Start();
    OpenOrders(journey);
    journey.WaitFor("PearlTutorial");
    journey.Picture("order_board_pearl");
    journey.Tap("OrderBoard/Pearl");
    journey.WaitFor("the free pearl", [&] { return journey.network.Count("order_board") >= 2; });
    journey.RunFor(0.5f);
    EXPECT_EQ(journey.Player().Count("pearls"), 1);
    // The pearl may complete the whole order or just one of its fish, and either mark counts.
    EXPECT_TRUE(journey.Sees("OrderCard0/Wiggle/Face/Check") || journey.Sees("OrderFish0/Done"));
    EXPECT_TRUE(journey.Sees("OrderBoard/PearlUsed"));

    journey.Tap("OrderCard1");
    journey.Tap("OrderBoard/Pearl");
    journey.WaitFor("the paid pearl", [&] { return journey.network.Count("order_board") >= 3; });
    EXPECT_EQ(journey.Player().Count("pearls"), 0);
    journey.ExpectCountersMatchServer();

    journey.Tap("OrderCard2");
    journey.Tap("OrderBoard/Pearl");
    journey.WaitForText("OrderBoard", "Not Enough Pearls");
    // The free and the paid pearl were sent, while the refused one stayed in the client.
    EXPECT_EQ(journey.network.Count("order_use_pearl"), 2);
}

TEST(Orders, TheTwelfthDeliveryClosesTheRestaurantUntilItIsReopenedForGold) {
    // Captured by reference, because the day comes from the journey's own clock, which exists only
    // once the journey is built. It must be filled in before Start.
    std::int64_t today = 0;
    Journey journey(Fisher([&today](auto& player) {
        player.meta.restaurant.day = today;
        player.meta.restaurant.delivered = 12;
    }));
    // Whole days since the epoch in UTC: 172800 seconds, for example, give day 2. The deliveries
    // have to carry the current day to count as today's.
    today = std::chrono::system_clock::to_time_t(journey.device.wallClock.UtcNow()) / 86400;
    journey.Start();
    OpenOrders(journey);
    journey.WaitFor("RestaurantClosed");
    journey.Picture("order_board_closed");
    const std::string price = journey.Text("RestaurantClosed/ReopenPrice");
    journey.RunFor(2);
    journey.Tap("RestaurantClosed/PayGold");
    journey.WaitUntilGone("RestaurantClosed");
    EXPECT_EQ(journey.network.Count("order_skip_day"), 1);
    journey.WaitFor("OrderBoard/Deliver");
    // An upper bound, because the price was read two seconds before paying. A price of 100 passes
    // with at most 402 gold left, that is, if at least 98 was paid.
    EXPECT_LE(journey.Player().Count("gold"), 500 - std::stoi(price) + 2);
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
