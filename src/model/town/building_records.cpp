/*
 * Applies server reports to one building and derives from its next level whether an upgrade exists
 * and what it requires.
 */
#include "model/town/building_records.h"

#include "engine/core/scene_object.h"

namespace brinvale {

bool Buildings::BuildingProperties::HasAllItsTransforms() const {
    return mainTransform && notificationTransform && dustTransform;
}

void Buildings::Building::SetBuildingUpgrade(const BuildingState& upgraded) {
    current_level = upgraded.current_level;
    next_level = upgraded.next_level;
    upgrade_time_left = upgraded.upgrade_time_left;
    RestartCollect(upgraded.next_collect);
    // Has to follow the assignment of `next_level`, which it reads; run earlier, the flags and
    // requirements would still describe the level just reached.
    ReadNextLevel();
}

void Buildings::Building::RestartCollect(int seconds) {
    using enum BuildingsEnum;
    // Other buildings ignore `seconds` and keep the countdown they had.
    if (buildingEnum == fish_lab || buildingEnum == restaurant || buildingEnum == sawmill) {
        next_collect = seconds;
    }
}

void Buildings::Building::ReadNextLevel() {
    properties.hasUpgrade = next_level.level != 0;
    properties.requirments = RequirementsDecoder::GetRequirements(next_level.upgrade_requirements);
    properties.hasRequirements = !properties.requirments.empty();
}

}  // namespace brinvale
