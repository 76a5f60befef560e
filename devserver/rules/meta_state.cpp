/*
 * Turns the player's saved structs into JSON and back under their member names, so renaming a
 * member makes its old saved value load as the default.
 */
#include "rules/meta_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace brinvale::devserver {

// With defaults, so that a player saved before a field existed still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OrderFish, fish, target, caught)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OrderSlot, id, vip, fish, reward, availableAt,
                                                pearlUsed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Restaurant, slots, lastId, beginner, day, delivered,
                                                collected, freePearlTaken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Competition, day, fish, score, scoredAt, potential,
                                                rivalStarts, rivalSpans, told)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MetaState, restaurant, machineReadyAt, machineSpun,
                                                competition, ended, settled, competitionsWon,
                                                heaviest)

bool OrderSlot::Complete() const {
    // An order without fish is not complete, although all_of over an empty list would be true.
    // Reaching the target is enough: 3 caught of 3 completes that fish.
    return !fish.empty() && std::ranges::all_of(fish, [](const OrderFish& want) {
        return want.caught >= want.target;
    });
}

}  // namespace brinvale::devserver
