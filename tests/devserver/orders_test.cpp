/*
 * Checks the restaurant's order board: which orders are dealt, what they pay, how catches fill
 * them, and how delivery, rejection, gold and pearls move a slot on. The tests send requests
 * through Board, whose helpers find an order by its slot, and edit the store where fishing or
 * building would take long. A delivered order's reward has to be collected before the next
 * delivery, and the veteran starts with one waiting. Moving now lets waits and days pass, and
 * AskAgainLater shows that a repeated request takes effect once.
 */
#include "meta_fixture.h"

#include <cmath>

namespace brinvale::devserver {
namespace {

// Each helper asks the server anew, so Id names the order that is in the slot now. A test that
// repeats a request after a delivery or rejection has to keep the old id.
struct Board : Playground {
    explicit Board(const std::string& starter) : Playground(starter) {}

    Json Orders() { return Ask("order_board")["orders"]; }
    Json Order(size_t slot) { return Orders()[slot]; }
    Json Id(size_t slot) { return {{"order_id", Order(slot)["order_id"]}}; }

    /// Gives the order its fish without catching them.
    void Fill(size_t slot) {
        // Asking for the board first makes sure the orders are dealt, since at() throws for a slot
        // that does not exist.
        Orders();
        store.Edit(id, [&](Player& player) {
            for (OrderFish& want : player.meta.restaurant.slots.at(slot).fish)
                want.caught = want.target;
        });
    }
    // Collects the reward as well, because the next delivery would otherwise be refused with
    // reward_waiting. The reply returned is that of the delivery.
    Json Deliver(size_t slot) {
        Fill(slot);
        const Json reply = Ask("order_deliver", Id(slot));
        CollectOrder(*this);
        return reply;
    }
};

// GoogleTest builds a fixture without arguments, so each starter needs a type of its own.
struct NewBoard : testing::Test, Board {
    NewBoard() : Board("new") {}
};
struct VeteranBoard : testing::Test, Board {
    VeteranBoard() : Board("veteran") {}
};

// Searches the places in order and throws when no name matches. The reference points into the
// tables themselves, so its address can be compared with that of another lookup.
const Species& SpeciesNamed(const Catalogue& tables, const std::string& name) {
    for (const Place& place : tables.places) {
        if (const Species* species = Named(place.fish, name)) return *species;
    }
    throw std::runtime_error("no fish " + name);
}

TEST_F(NewBoard, GivesTheFirstOrderAloneThenFourSlots) {
    Json orders = Orders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["reward"], 100);
    EXPECT_EQ(orders[0]["reward_type"], "bucks");
    EXPECT_EQ(orders[0]["fishes"],
              Json::parse(R"([{"fish_name": "microspathodon_chrysurus", "target": 1, "caught": 0},
                              {"fish_name": "holacanthus_ciliaris", "target": 1, "caught": 0}])"));
    const Json order = {{"order_id", orders[0]["order_id"]}};
    EXPECT_EQ(Refused("order_deliver", order), "order_incomplete");

    Json caught = Land(*this, damselfish);
    EXPECT_EQ(caught["fish"]["in_order"], true);
    EXPECT_EQ(caught["order_complete"], false);
    EXPECT_EQ(Land(*this, damselfish)["fish"]["in_order"], false) << "one is enough";
    EXPECT_EQ(Ask("user_data")["order_complete"], false);
    EXPECT_EQ(Land(*this, angelfish)["order_complete"], true);
    EXPECT_EQ(Ask("user_data")["order_complete"], true);

    const Json delivered = Ask("order_deliver", order);
    EXPECT_EQ(delivered["can_collect"], true);
    // Three fish were landed and two handed over, which leaves one.
    EXPECT_EQ(delivered["fishes"], 1) << "the second damselfish stays in the tank";
    EXPECT_EQ(AskAgainLater(*this, "order_deliver", order), delivered) << "a lost reply";
    // Sent again on the connection that has just had the lost reply, the request counts as a new
    // one, and its order is gone from the board.
    EXPECT_EQ(Refused("order_deliver", order), "unknown_order");
    const Json restaurant = Ask("user_buildings_2")["restaurant"];
    EXPECT_EQ(restaurant["can_collect"], true);
    EXPECT_EQ(restaurant["reward_type"], "bucks");
    EXPECT_EQ(Ask("user_data")["order_complete"], false);

    orders = Orders();
    ASSERT_EQ(orders.size(), 4u);
    const char* types[] = {"normal", "normal", "vip", "normal"};
    for (size_t slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(orders[slot]["type"], types[slot]);
        // A positive available_in is the seconds left to wait, -1 means closed for the day and -2
        // that nothing has to be waited for. The locked fourth slot also shows -2 and differs only
        // by its unlock_requirement.
        EXPECT_EQ(orders[slot]["available_in"], -2);
        EXPECT_EQ(orders[slot].contains("unlock_requirement"), slot == 3);
    }
    EXPECT_EQ(orders[3]["unlock_requirement"], Json({{"restaurant", 2}}));

    // Filled first, so that the refusal is about the uncollected reward and not about missing
    // fish.
    Fill(0);
    EXPECT_EQ(Refused("order_deliver", Id(0)), "reward_waiting");
    CollectOrder(*this);
    EXPECT_EQ(Ask("order_deliver", Id(0))["can_collect"], true);
}

TEST_F(NewBoard, GivesTheFirstOrderAlsoWhenAFishIsLandedBeforeTheBoardIsAsked) {
    Land(*this, damselfish);
    // The board is first asked for after the catch, so the order must already have been dealt when
    // the fish was landed.
    const Json orders = Orders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["reward"], 100);
    EXPECT_EQ(orders[0]["fishes"][0]["caught"], 1) << "the catch counts";
    EXPECT_EQ(orders[0]["fishes"][1]["caught"], 0);
}

TEST_F(NewBoard, OpensTheFourthSlotWithTheRestaurantsSecondLevel) {
    Orders();
    Land(*this, damselfish);
    Land(*this, angelfish);
    Ask("order_deliver", Id(0));
    // The locked slot already holds an order but ignores catches. Its fish is remembered to show
    // that the same catch counts once the level is 2.
    const std::string fish = Order(3)["fishes"][0]["fish_name"];
    Land(*this, fish);
    EXPECT_EQ(Order(3)["fishes"][0]["caught"], 0) << "locked";

    store.Edit(id, [](Player& player) { player.buildings.at("restaurant").level = 2; });
    const Json order = Order(3);
    EXPECT_FALSE(order.contains("unlock_requirement"));
    EXPECT_EQ(order["available_in"], -2);
    Land(*this, fish);
    EXPECT_EQ(Order(3)["fishes"][0]["caught"], 1);
}

TEST_F(VeteranBoard, TakesTheDeliveredFishFromTheTankAsFarAsItHoldsThem) {
    CollectOrder(*this);
    const Json order = Order(0);
    // Two more of the first fish than asked, one fewer of any other, and a fish not asked for.
    std::map<std::string, int> tank;
    for (const Json& want : order["fishes"]) {
        const int extra = tank.empty() ? 2 : -1;
        tank[want["fish_name"]] = want["target"].get<int>() + extra;
    }
    std::string unasked;
    for (const Species& fish : server.Tables().places.front().fish) {
        if (!fish.legendary && !tank.contains(fish.name)) unasked = fish.name;
    }
    tank[unasked] = 3;
    store.Edit(id, [&](Player& player) { player.tank = tank; });
    // Marks the order as caught without touching the tank, so it can be delivered although the
    // tank holds fewer of some fish than it asks for.
    Fill(0);

    const Json delivered = Ask("order_deliver", Id(0));
    // The first fish leaves 2 over, any other is used up and the 3 unasked ones stay: 2 + 0 + 3 =
    // 5. A fish that is used up loses its entry in the tank instead of staying at 0.
    EXPECT_EQ(delivered["fishes"], 5);
    EXPECT_EQ(Me().tank,
              (std::map<std::string, int>{{order["fishes"][0]["fish_name"], 2}, {unasked, 3}}));
    EXPECT_EQ(Ask("user_buildings_2")["fish_tank"]["fishes"], 5);
}

TEST_F(VeteranBoard, DrawsOrdersByTheRules) {
    const Place& belize = server.Tables().places.front();
    int single = 0, normal = 0;
    for (int drawn = 0; drawn < 300; ++drawn) {
        Json orders = Orders();
        for (size_t slot = 0; slot < 3; ++slot) {
            const Json& order = orders[slot];
            SCOPED_TRACE(order.dump());
            const bool vip = order["type"] == "vip";
            EXPECT_EQ(vip, slot == 2);
            const size_t species = order["fishes"].size();
            EXPECT_TRUE(species == 2 || (!vip && species == 1));
            if (species == 2) {
                EXPECT_NE(order["fishes"][0], order["fishes"][1]);
            }

            double sum = 0;
            for (const Json& want : order["fishes"]) {
                const Species& fish = SpeciesNamed(server.Tables(), want["fish_name"]);
                const int count = want["target"];
                EXPECT_EQ(want["caught"], 0);
                // Compares addresses, so the fish has to be the location's own entry and not
                // merely share its name.
                EXPECT_EQ(Named(belize.fish, fish.name), &fish) << "of the location";
                EXPECT_FALSE(fish.legendary);
                if (vip) {
                    EXPECT_GE(fish.rank, 5);
                    EXPECT_LE(fish.rank, 9);
                    EXPECT_TRUE(count == 1 || count == 2);
                    // One fish of rank 5 adds 2 and two of rank 7 add 2 x 3 = 6; with the 2 added
                    // below, such an order pays 10 gold.
                    sum += count * std::ceil(fish.rank / 3.0);
                } else {
                    const int fewest = fish.rank <= 3 ? 2 : 1;
                    const int most = fish.rank <= 3 ? 4 : fish.rank <= 6 ? 3 : 2;
                    EXPECT_GE(count, fewest);
                    EXPECT_LE(count, most);
                    // Three fish of rank 2 make 3 x 35 = 105 at a worth of 1, and the sum is
                    // rounded up to the next ten, here 110 bucks.
                    sum += count * (25 + 5 * fish.rank) * belize.worth;
                }
            }
            EXPECT_EQ(order["reward"], vip ? sum + 2 : std::ceil(sum / 10) * 10);
            EXPECT_EQ(order["reward_type"], vip ? "gold" : "bucks");
            if (!vip) {
                ++normal;
                single += species == 1;
            }
            Ask("order_reject", {{"order_id", order["order_id"]}});
        }
        // Covers the wait after a rejection. Without it the next round would meet the same orders
        // again, since rejecting one that is still waiting does not replace it.
        now += 600;
    }
    // Two normal slots over 300 rounds give 600 orders. At a true share of 0.6 the standard
    // deviation is 0.02, so the tolerance is three of them.
    EXPECT_NEAR(single / static_cast<double>(normal), 0.6, 0.06);
}

TEST_F(VeteranBoard, RefillsSlotsAfterTheirWaitAndCountsNoCatchMeanwhile) {
    // A slot waits 300 s after a normal delivery, 1200 s after a vip one and 600 s after a
    // rejection.
    const struct {
        size_t slot;
        bool deliver;
        int wait;
    } cases[] = {{0, true, 300}, {2, true, 1200}, {1, false, 600}};
    CollectOrder(*this);
    for (const auto& refill : cases) {
        SCOPED_TRACE(refill.slot);
        const Json order = Id(refill.slot);
        if (refill.deliver) {
            Deliver(refill.slot);
        } else {
            EXPECT_EQ(Ask("order_reject", order)["order_id"], order["order_id"]);
            EXPECT_EQ(AskAgainLater(*this, "order_reject", order)["order_id"], order["order_id"]);
            // Takes back the 30 s that AskAgainLater let pass, so that the wait reads 600 and not
            // 570.
            now -= 30;
        }
        Json next = Order(refill.slot);
        EXPECT_NE(next["order_id"], order["order_id"]);
        EXPECT_EQ(next["available_in"], refill.wait);

        const std::string fish = next["fishes"][0]["fish_name"];
        Land(*this, fish);
        EXPECT_EQ(Order(refill.slot)["fishes"][0]["caught"], 0) << "not open yet";
        now += refill.wait;
        EXPECT_EQ(Order(refill.slot)["available_in"], -2);
        Land(*this, fish);
        EXPECT_EQ(Order(refill.slot)["fishes"][0]["caught"], 1);
    }
}

TEST_F(VeteranBoard, KeepsTheWaitOfASlotStillRefillingWhenItsOrderIsRejected) {
    CollectOrder(*this);
    Deliver(2);
    const Json waiting = Id(2);
    ASSERT_EQ(Order(2)["available_in"], 1200);
    now += 100;
    // Rejecting an order that is still waiting is answered as usual but neither replaces it nor
    // restarts its wait, whether sent twice on one connection or again on a new one. Of the 1200
    // s, 1070 are left at the end.
    for (int sent = 0; sent < 2; ++sent)
        EXPECT_EQ(Ask("order_reject", waiting)["order_id"], waiting["order_id"]);
    EXPECT_EQ(AskAgainLater(*this, "order_reject", waiting)["order_id"], waiting["order_id"]);
    EXPECT_EQ(Order(2)["order_id"], waiting["order_id"]) << "the same order";
    EXPECT_EQ(Order(2)["available_in"], 1200 - 100 - 30);
}

TEST_F(VeteranBoard, ClosesAfterTheDaysTwelfthDeliveryUntilMidnightOrGold) {
    CollectOrder(*this);
    for (int delivery = 0; delivery < 12; ++delivery) {
        Deliver(0);
        // Lets the normal slot reopen, so that the same slot can serve all twelve deliveries
        // within an hour of the same day.
        now += 300;
    }
    Land(*this, Order(1)["fishes"][0]["fish_name"]);
    EXPECT_EQ(Order(1)["fishes"][0]["caught"], 0) << "closed";
    Json board = Ask("order_board");
    for (const Json& order : board["orders"]) EXPECT_EQ(order["available_in"], -1);
    const int64_t left = day - now % day;
    EXPECT_EQ(board["next_day"], left);
    Fill(1);
    EXPECT_EQ(Refused("order_deliver", Id(1)), "restaurant_closed");
    // Kept to show below that reopening the board does not reset what was caught.
    const Json progress = Order(1)["fishes"];

    // An hour and a half left, less five seconds: 20 gold for the first hour, one per 360 s after.
    now += left - 5400;
    // The 1795 s beyond the first hour make five more gold, so the price is 25. The request's own
    // gold_cost of 1 is not what is charged: of 28 gold, 3 remain.
    const int price = 20 + static_cast<int>(std::ceil((5400 - 5 - 3600) / 360.0));
    Own("gold", price - 1);
    EXPECT_EQ(Refused("order_skip_day", {{"time_left", "5400"}, {"gold_cost", "1"}}),
              "not_enough_gold");
    Own("gold", price + 3);
    EXPECT_EQ(Ask("order_skip_day", {{"time_left", "5400"}, {"gold_cost", "1"}})["gold"], 3);
    EXPECT_EQ(AskAgainLater(*this, "order_skip_day", {{"time_left", "5400"}})["gold"], 3)
        << "open already: free";
    EXPECT_EQ(Order(1)["available_in"], -2);
    EXPECT_EQ(Order(1)["fishes"], progress) << "kept";

    // Puts the count back to twelve, which closes the board again, so that this time midnight has
    // to open it.
    store.Edit(id, [](Player& player) { player.meta.restaurant.delivered = 12; });
    EXPECT_EQ(Order(0)["available_in"], -1);
    now += day - now % day;
    EXPECT_EQ(Order(0)["available_in"], -2) << "a new day";
}

TEST_F(VeteranBoard, SkipsAnOrdersWaitForTheServersPrice) {
    CollectOrder(*this);
    Deliver(0);
    const Json order = Id(0);
    now += 100;  // 200 s left, less 5: two gold of 180 s each.
    Own("gold", 1);
    EXPECT_EQ(Refused("order_skip_time", order), "not_enough_gold");
    Own("gold", 10);
    Json fields = order;
    // The client's figures do not set the price: two gold leave 8 of the 10, where its 9 would
    // leave 1.
    fields["time_left"] = "250";
    fields["gold_cost"] = "9";
    const Json skipped = Ask("order_skip_time", fields);
    EXPECT_EQ(skipped["gold"], 8);
    EXPECT_EQ(skipped["order_id"], order["order_id"]);
    EXPECT_EQ(AskAgainLater(*this, "order_skip_time", fields)["gold"], 8) << "paid once";
    EXPECT_EQ(Order(0)["available_in"], -2);

    Deliver(1);
    // Only 4 s of the 300 are left, fewer than the 5 s taken off before the price is worked out.
    now += 296;
    EXPECT_EQ(Ask("order_skip_time", Id(1))["gold"], 8) << "free with nothing left";
}

TEST_F(VeteranBoard, UsesAPearlOnAnOrderFreeOnceAfterThirtyCollected) {
    // The reward still waiting will be the thirtieth collected, which makes one pearl use free
    // further down.
    EXPECT_EQ(Ask("profile_get")["restaurant_orders"], 29);
    const Json first = Id(0);
    EXPECT_EQ(Ask("order_use_pearl", first)["pearls"], 19);
    EXPECT_EQ(AskAgainLater(*this, "order_use_pearl", first)["pearls"], 19) << "paid once";
    Json order = Order(0);
    EXPECT_EQ(order["pearl_used"], 1);
    for (const Json& want : order["fishes"]) EXPECT_EQ(want["caught"], want["target"]);
    EXPECT_EQ(Refused("order_deliver", first), "reward_waiting") << "the veteran's own";

    const Json collected = CollectOrder(*this);
    EXPECT_EQ(AskAgainLater(*this, "order_collect"), collected) << "a lost reply";
    EXPECT_EQ(Ask("profile_get")["restaurant_orders"], 30) << "counted once";
    Ask("order_deliver", first);

    EXPECT_EQ(Ask("order_use_pearl", Id(1))["pearls"], 19) << "free at thirty";
    // The free use is spent by now, so without pearls the next order is refused.
    Own("pearls", 0);
    EXPECT_EQ(Refused("order_use_pearl", Id(2)), "not_enough_pearls");
}

}  // namespace
}  // namespace brinvale::devserver
