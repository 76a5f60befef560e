#include "rules/operations/operations.h"

// The town has no rules yet. These two answer what its scene asks when it starts: buildings that
// cannot be upgraded, and an empty order board.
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
    return buildings;
}

Json OrderBoard(Turn& turn) {
    return {{"orders", Json::array()}, {"next_day", secondsPerDay - turn.now % secondsPerDay}};
}

}  // namespace brinvale::devserver
