#include "rules/operations/operations.h"

// The town has no rules yet. This answers what its scene asks when it starts: buildings that
// cannot be upgraded, and a tank that keeps no fish.
namespace brinvale::devserver {

Json UserBuildings(Turn& turn) {
    Json buildings;
    for (const char* name :
         {"fish_lab", "fish_tank", "home", "restaurant", "sawmill", "wood_storage"}) {
        Json& building = buildings[name];
        building["current_level"]["level"] = 1;
        building["next_level"]["level"] = 0;
        building["upgrade_time_left"] = -1;
        building["next_collect"] = secondsPerDay;
    }
    buildings["wood_storage"]["current_level"]["wood_storage"] =
        static_cast<int>(turn.tables.tuning.woodCapacity);
    buildings["restaurant"]["can_collect"] = turn.player.orderRewardAmount > 0;
    buildings["restaurant"]["reward_type"] = turn.player.orderReward;
    return buildings;
}

int RestaurantLevel(const Turn&) {
    return 1;
}

int TakeFromTank(Turn&, const std::vector<OrderFish>&) {
    return 0;
}

}  // namespace brinvale::devserver
