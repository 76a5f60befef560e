/*
 * Draws fish orders, counts catches towards them and turns complete ones into a waiting reward.
 * The state lives in the player's restaurant record, and the operations reach it through Board,
 * which starts the new day and creates missing slots before anything is read. CountCatch fills
 * orders from the fishing side; OrderDeliver takes the fish from the tank, notes the reward and
 * draws a successor that opens after a wait. Refilling the whole board replaces the slots, so
 * pointers and references to an order do not outlive FillBoard.
 */
#include "rules/operations/operations.h"
#include "rules/operations/town.h"

#include <cmath>

// The restaurant's board: its slots refill on their own, and closes for the day after so many
// deliveries. Its reward is collected in the town.
namespace brinvale::devserver {
namespace {

enum class SlotKind { Normal, Vip, Locked };

// The kind follows from the position alone: with 3 normal slots and 1 VIP slot, slots 0 to 2 are
// normal, 3 is VIP and those from 4 on are locked.
SlotKind KindOfSlot(const OrderTuning& tuning, size_t slot) {
    if (slot < static_cast<size_t>(tuning.normalSlots)) return SlotKind::Normal;
    if (slot < static_cast<size_t>(tuning.normalSlots + tuning.vipSlots)) return SlotKind::Vip;
    return SlotKind::Locked;
}

int DrawBetween(Turn& turn, int fewest, int most) {
    // Both ends can be drawn: from 2 to 4, a fraction of 0.5 gives 2 + int(1.5) = 3. The cap below
    // holds even for a fraction of 1.
    const int drawn =
        fewest + static_cast<int>(turn.dice.Fraction(Draw::Order) * (most - fewest + 1));
    return std::min(drawn, most);
}

/// Distinct species of the ranks, each as likely as 1 / (rank + 3).
std::vector<const Species*> DrawSpeciesForOrder(Turn& turn, int lowest, int highest, int count) {
    std::vector<const Species*> open;
    for (const Species& species : turn.Here().fish) {
        if (!species.legendary && species.rank >= lowest && species.rank <= highest) {
            open.push_back(&species);
        }
    }
    std::vector<const Species*> drawn;
    // Stops early when the place has fewer fitting species, so an order may hold fewer than asked
    // for.
    while (static_cast<int>(drawn.size()) < count && !open.empty()) {
        double total = 0;
        for (const Species* species : open) total += 1.0 / (species->rank + 3);
        // The total is summed afresh for each draw, as the species drawn before is gone. For ranks
        // 1 and 5 the weights are 0.25 and 0.125: a fraction of 0.5 gives 0.1875 and picks rank 1,
        // while 0.8 gives 0.3 and picks rank 5.
        double left = turn.dice.Fraction(Draw::Order) * total;
        // The last one stands in case rounding leaves the rest at zero or above.
        auto chosen = open.end() - 1;
        for (auto species = open.begin(); species != open.end(); ++species) {
            left -= 1.0 / ((*species)->rank + 3);
            if (left < 0) {
                chosen = species;
                break;
            }
        }
        drawn.push_back(*chosen);
        open.erase(chosen);
    }
    return drawn;
}

OrderSlot DrawOrder(Turn& turn, bool vip) {
    const OrderTuning& tuning = turn.tables.orders;
    Restaurant& restaurant = turn.player.meta.restaurant;
    // Each order takes a fresh id, so a late request for a replaced order does not hit its
    // successor.
    OrderSlot order{.id = ++restaurant.lastId, .vip = vip};
    if (vip) {
        for (const Species* species :
             DrawSpeciesForOrder(turn, tuning.vipLowestRank, tuning.vipHighestRank, 2)) {
            const int count = DrawBetween(turn, tuning.vipFewest, tuning.vipMost);
            order.fish.push_back({species->name, count});
            // Whole-number division pays 1 gold a fish for ranks 1 to 3, 2 for ranks 4 to 6 and 3
            // for ranks 7 to 9.
            order.reward += count * ((species->rank + 2) / 3);
        }
        order.reward += tuning.vipGoldExtra;
        return order;
    }

    const int species = turn.dice.Happens(Draw::Order, tuning.oneSpeciesChance) ? 1 : 2;
    double bucks = 0;
    for (const Species* drawn : DrawSpeciesForOrder(turn, 1, 9, species)) {
        const int rank = drawn->rank;
        const int count = rank <= 3   ? DrawBetween(turn, tuning.lowFewest, tuning.lowMost)
                          : rank <= 6 ? DrawBetween(turn, tuning.middleFewest, tuning.middleMost)
                                      : DrawBetween(turn, tuning.highFewest, tuning.highMost);
        order.fish.push_back({drawn->name, count});
        bucks += count * (tuning.bucksBase + tuning.bucksPerRank * rank) * turn.Here().worth;
    }
    // Rounds up to a multiple of bucksRound: in steps of 50, 180 becomes 200. The tiny subtraction
    // keeps a sum that floating point left just above 200 from becoming 250.
    order.reward =
        static_cast<int>(std::ceil(bucks / tuning.bucksRound - 1e-9)) * tuning.bucksRound;
    return order;
}

OrderSlot DrawOrderFor(Turn& turn, size_t slot) {
    // A locked slot gets a normal order, drawn like the others but taking no catches until it is
    // unlocked.
    return DrawOrder(turn, KindOfSlot(turn.tables.orders, slot) == SlotKind::Vip);
}

void FillBoard(Turn& turn) {
    const OrderTuning& tuning = turn.tables.orders;
    std::vector<OrderSlot>& slots = turn.player.meta.restaurant.slots;
    slots.clear();
    const size_t count = tuning.normalSlots + tuning.vipSlots + tuning.lockedSlots;
    for (size_t slot = 0; slot < count; ++slot) slots.push_back(DrawOrderFor(turn, slot));
}

/// The board as it stands now, with a new day's deliveries counted afresh. A first board goes to a
/// beginner when nothing was caught before `catchesBefore`, which leaves out a catch being counted.
Restaurant& Board(Turn& turn, int catchesBefore) {
    Restaurant& restaurant = turn.player.meta.restaurant;
    // Days are whole multiples of secondsPerDay on the server's clock, the same boundary that
    // SecondsToMidnight counts down to.
    const int64_t today = turn.now / secondsPerDay;
    if (restaurant.day != today) {
        restaurant.day = today;
        restaurant.delivered = 0;
    }
    if (!restaurant.slots.empty()) return restaurant;

    if (catchesBefore > 0 || restaurant.collected > 0) {
        FillBoard(turn);
        return restaurant;
    }
    // The commonest two fish of the first location, one of each.
    const Place& first = turn.tables.places.front();
    // Marks the board of a single slot. The first delivery or rejection clears the mark and brings
    // in the full board.
    restaurant.beginner = true;
    restaurant.slots = {{.id = ++restaurant.lastId,
                         .fish = {{first.fish.at(0).name, 1}, {first.fish.at(1).name, 1}},
                         .reward = turn.tables.orders.firstReward}};
    return restaurant;
}

Restaurant& Board(Turn& turn) {
    return Board(turn, turn.player.fishCaught);
}

bool IsClosedForTheDay(const Turn& turn, const Restaurant& restaurant) {
    return restaurant.delivered >= turn.tables.orders.dailyDeliveries;
}

bool IsLockedSlot(const Turn& turn, const Restaurant& restaurant, size_t slot) {
    // The beginner's one slot is exempt, because the tuning's slot counts describe the full board
    // only.
    return !restaurant.beginner && KindOfSlot(turn.tables.orders, slot) == SlotKind::Locked &&
           RestaurantLevel(turn) < turn.tables.orders.lockedRestaurant;
}

/// Takes catches: open, not locked, not closed for the day.
bool IsTakingFish(const Turn& turn, const Restaurant& restaurant, size_t slot) {
    return restaurant.slots[slot].availableAt <= turn.now && !IsClosedForTheDay(turn, restaurant) &&
           !IsLockedSlot(turn, restaurant, slot);
}

/// The slot of that order, or null.
OrderSlot* FindOrder(Turn& turn, Restaurant& restaurant) {
    const std::string& id = turn.request.Text("order_id");
    for (OrderSlot& slot : restaurant.slots) {
        // Compared as text, so an id that is no number simply matches nothing.
        if (std::to_string(slot.id) == id) return &slot;
    }
    return nullptr;
}

size_t SlotOf(const Restaurant& restaurant, const OrderSlot& order) {
    // The order must be an element of these slots, not a copy, since its index comes from its
    // address.
    return static_cast<size_t>(&order - restaurant.slots.data());
}

int64_t SecondsToMidnight(const Turn& turn) {
    // Exactly at midnight this gives a whole day, not 0.
    return secondsPerDay - turn.now % secondsPerDay;
}

/// What the client shows for skipping so many seconds, less what has gone by since it showed it.
int SkipPrice(int64_t secondsLeft) {
    // Five seconds are let off: 65 left are priced as 60, and 5 or fewer cost nothing.
    const int64_t seconds = secondsLeft - 5;
    return seconds > 0 ? SkipTimeGold(static_cast<int>(seconds)) : 0;
}

Json ShowOrder(const Turn& turn, const Restaurant& restaurant, size_t slot) {
    const OrderSlot& order = restaurant.slots[slot];
    Json fishes = Json::array();
    for (const OrderFish& want : order.fish) {
        fishes.push_back(
            {{"fish_name", want.fish}, {"target", want.target}, {"caught", want.caught}});
    }
    // An available_in of -2 means neither closed nor waiting, -1 closed for the day, and a
    // positive number the seconds to wait. Closing hides a wait, while a lock is told separately
    // by unlock_requirement.
    Json shown = {{"order_id", std::to_string(order.id)},
                  {"type", order.vip ? "vip" : "normal"},
                  {"reward", order.reward},
                  {"reward_type", order.vip ? "gold" : "bucks"},
                  {"pearl_used", order.pearlUsed ? 1 : 0},
                  {"fishes", fishes},
                  {"available_in", -2}};
    if (IsClosedForTheDay(turn, restaurant)) {
        shown["available_in"] = -1;
    } else if (order.availableAt > turn.now) {
        shown["available_in"] = order.availableAt - turn.now;
    }
    if (IsLockedSlot(turn, restaurant, slot)) {
        shown["unlock_requirement"] = {{"restaurant", turn.tables.orders.lockedRestaurant}};
    }
    return shown;
}

}  // namespace

bool CountCatch(Turn& turn, const Species& species) {
    // The catch is already booked.
    Restaurant& restaurant = Board(turn, turn.player.fishCaught - 1);
    bool counted = false;
    for (size_t slot = 0; slot < restaurant.slots.size(); ++slot) {
        if (!IsTakingFish(turn, restaurant, slot)) continue;
        for (OrderFish& want : restaurant.slots[slot].fish) {
            // One catch counts in every slot that wants the species, so two orders for it both
            // rise by one. A want that has reached its target stays there.
            if (want.fish != species.name || want.caught >= want.target) continue;
            ++want.caught;
            counted = true;
        }
    }
    return counted;
}

bool IsOrderComplete(Turn& turn) {
    const Restaurant& restaurant = Board(turn);
    // Looks at completeness alone, so it can be true on a closed day, when OrderDeliver refuses.
    return std::ranges::any_of(restaurant.slots, &OrderSlot::Complete);
}

Json OrderBoard(Turn& turn) {
    const Restaurant& restaurant = Board(turn);
    Json orders = Json::array();
    for (size_t slot = 0; slot < restaurant.slots.size(); ++slot) {
        orders.push_back(ShowOrder(turn, restaurant, slot));
    }
    return {{"orders", orders}, {"next_day", SecondsToMidnight(turn)}};
}

Json OrderDeliver(Turn& turn) {
    Restaurant& restaurant = Board(turn);
    OrderSlot* order = FindOrder(turn, restaurant);
    Require(order, "unknown_order");
    Require(order->Complete(), "order_incomplete");
    // The player record has room for one reward, and a second delivery would overwrite one not yet
    // collected.
    Require(turn.player.orderRewardAmount == 0, "reward_waiting");
    Require(!IsClosedForTheDay(turn, restaurant), "restaurant_closed");

    // Reward and fish are read before the order is replaced below; after FillBoard the pointer
    // would no longer be valid.
    turn.player.orderReward = order->vip ? "gold" : "bucks";
    turn.player.orderRewardAmount = order->reward;
    const int tankLeft = TakeFromTank(turn, order->fish);
    ++restaurant.delivered;
    // Reads the mark and clears it in one step. The full board that follows is open at once, with
    // no refill wait.
    if (std::exchange(restaurant.beginner, false)) {
        FillBoard(turn);
    } else {
        const OrderTuning& tuning = turn.tables.orders;
        const size_t slot = SlotOf(restaurant, *order);
        *order = DrawOrderFor(turn, slot);
        // The new order is VIP exactly when its slot is, so the wait fits the slot.
        order->availableAt = turn.now + (order->vip ? tuning.vipRefill : tuning.refill);
    }
    return {{"can_collect", true}, {"fishes", tankLeft}};
}

Json OrderReject(Turn& turn) {
    Restaurant& restaurant = Board(turn);
    const OrderSlot* order = FindOrder(turn, restaurant);
    // One still refilling keeps its wait: rejecting it again would shorten a gold order's.
    if (order && order->availableAt <= turn.now) {
        // Kept as an index because FillBoard may invalidate the pointer. On a beginner's board the
        // first slot of the full board then bears the wait for the rejected order.
        size_t slot = SlotOf(restaurant, *order);
        if (std::exchange(restaurant.beginner, false)) {
            FillBoard(turn);
            slot = 0;
        }
        restaurant.slots[slot] = DrawOrderFor(turn, slot);
        restaurant.slots[slot].availableAt = turn.now + turn.tables.orders.rejectRefill;
    }
    return {{"order_id", turn.request.Text("order_id")}};
}

Json OrderSkipTime(Turn& turn) {
    Restaurant& restaurant = Board(turn);
    OrderSlot* order = FindOrder(turn, restaurant);
    // An order that is unknown or already open costs nothing, so a repeated request is not charged
    // twice.
    if (order && order->availableAt > turn.now) {
        // Priced from the time still left, so the payment must come before availableAt is moved.
        turn.Take("gold", SkipPrice(order->availableAt - turn.now));
        order->availableAt = turn.now;
    }
    return {{"order_id", turn.request.Text("order_id")}, {"gold", turn.player.Count("gold")}};
}

Json OrderSkipDay(Turn& turn) {
    Restaurant& restaurant = Board(turn);
    if (IsClosedForTheDay(turn, restaurant)) {
        turn.Take("gold", SkipPrice(SecondsToMidnight(turn)));
        // Reopens the board with the full number of deliveries, which also makes a repeated
        // request free.
        restaurant.delivered = 0;
    }
    return {{"gold", turn.player.Count("gold")}};
}

Json OrderUsePearl(Turn& turn) {
    Restaurant& restaurant = Board(turn);
    OrderSlot* order = FindOrder(turn, restaurant);
    // A completed order fails this test, so sending the request again spends no second pearl.
    if (order && !order->Complete() && IsTakingFish(turn, restaurant, SlotOf(restaurant, *order))) {
        // Once the restaurant has collected freePearlAfter rewards, one pearl is free; the flag
        // keeps it to a single time.
        const bool free =
            restaurant.collected >= turn.tables.orders.freePearlAfter && !restaurant.freePearlTaken;
        if (free) {
            restaurant.freePearlTaken = true;
        } else {
            turn.Take("pearls", 1);
        }
        // Fills every want at once, however much was missing: 1 of 4 and 0 of 2 become 4 and 2 for
        // the same pearl.
        for (OrderFish& want : order->fish) want.caught = want.target;
        order->pearlUsed = true;
    }
    return {{"order_id", turn.request.Text("order_id")}, {"pearls", turn.player.Count("pearls")}};
}

}  // namespace brinvale::devserver
