/*
 * Keeps the town's building records and answers questions about them by id. Lookups go through one
 * table: writers skip an id that has no record, while readers get a shared placeholder instead. A
 * server reply replaces the records whole, after which the ids, names and upgrade properties are
 * filled in again. The upgrade countdown doubles as the building's state, so progress and
 * confirmation are both read from that one number.
 */
#include "model/town/buildings.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace brinvale {

namespace {

using Buildings::Building;

constexpr int idle = -1;

Building NoBuilding() {
    Building building;
    // Neither positive nor 0, so the placeholder reads as neither upgrading nor waiting for
    // confirmation, and it still differs from `idle`.
    building.upgrade_time_left = -2;
    building.properties.notificationType = NotificationType::none;
    return building;
}

/// As constant as the town it is given.
template <class Record>
Record* FindIn(auto& town, BuildingsEnum id) {
    // The order must match `BuildingsEnum`, whose value is the index: `sawmill` is 4 and finds the
    // fifth record, while `None` is 6, past the end, and gives null.
    Record* const records[] = {&town.fish_lab,   &town.fish_tank, &town.home,
                               &town.restaurant, &town.sawmill,   &town.wood_storage};
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(records) ? records[index] : nullptr;
}

}  // namespace

SOBuildings::SOBuildings() {
    SetBuildings({});
    // The empty reply leaves each countdown at 0, which would read as an upgrade waiting for
    // confirmation.
    for (const BuildingsEnum id : allBuildings) SetUpgradeTimeLeftOf(id, idle);
}

void SOBuildings::SetBuildings(UserBuildingsResponse reply) {
    // Assigns the base part only, so the event declared in `SOBuildings` is left alone.
    UserBuildingsResponse::operator=(std::move(reply));

    using Key = DictionaryKeys;
    const auto describe = [this](BuildingsEnum id, Key name, Key description) {
        Building& building = *Find(id);
        // The id is no wire field and is `None` in a fresh record; `RestartCollect` and
        // `GetNextCollectOf` depend on it.
        building.buildingEnum = id;
        building.building_name_key = name;
        building.description_key = description;
        building.ReadNextLevel();
    };
    describe(BuildingsEnum::fish_lab, Key::brinvale_fish_lab, Key::info_fishLab_description);
    describe(BuildingsEnum::fish_tank, Key::brinvale_fish_tank, Key::info_fishtank_new_description);
    describe(BuildingsEnum::home, Key::brinvale_your_home, Key::info_home_description);
    describe(BuildingsEnum::restaurant, Key::restaurant, Key::restaurant_info_description);
    describe(BuildingsEnum::sawmill, Key::sawmill, Key::sawmill_info_description);
    describe(BuildingsEnum::wood_storage, Key::wood_storage, Key::wood_storage_info_description);
}

Building* SOBuildings::Find(BuildingsEnum id) {
    return FindIn<Building>(*this, id);
}

const Building& SOBuildings::Of(BuildingsEnum id) const {
    // Static, so that the returned reference stays valid after the call.
    static const Building none = NoBuilding();
    const Building* building = FindIn<const Building>(*this, id);
    return building ? *building : none;
}

void SOBuildings::SetBuildingTransform(BuildingsEnum id, SceneObject& main,
                                       SceneObject& notification, SceneObject& dust) {
    if (Building* building = Find(id)) {
        building->properties.mainTransform = main;
        building->properties.notificationTransform = notification;
        building->properties.dustTransform = dust;
    }
    const auto placed = [this](BuildingsEnum each) {
        return GetPropertiesOf(each).HasAllItsTransforms();
    };
    // Checked on each call: once all are placed, registering one of them again raises the event
    // again.
    if (std::ranges::all_of(allBuildings, placed)) onAlllBuildingsHaveTheirTransform.Raise();
}

void SOBuildings::SetUpgradeTimeLeftOf(BuildingsEnum id, int seconds) {
    if (Building* building = Find(id)) building->upgrade_time_left = seconds;
}

void SOBuildings::SetBuildingInUpgradeProgress(BuildingsEnum id, int timeLeft, int nextCollect) {
    if (Building* building = Find(id)) {
        building->upgrade_time_left = timeLeft;
        building->RestartCollect(nextCollect);
    }
}

void SOBuildings::SetBuildingUpgradeCanceledOf(BuildingsEnum id, int nextCollect) {
    SetBuildingInUpgradeProgress(id, idle, nextCollect);
}

void SOBuildings::EnableNotificationOf(BuildingsEnum id, NotificationType type) {
    if (Building* building = Find(id)) {
        building->properties.hasNotification = true;
        building->properties.notificationType = type;
    }
}

void SOBuildings::DisableNotificationOf(BuildingsEnum id) {
    // The type keeps its last value, so it has a meaning only while `hasNotification` is set.
    if (Building* building = Find(id)) building->properties.hasNotification = false;
}

std::vector<BuildingsEnum> SOBuildings::GetBuildingsReadyToConfirmUpgrade() const {
    std::vector<BuildingsEnum> ready;
    for (const BuildingsEnum id : allBuildings) {
        if (GetUpgradeTimeLeftOf(id) == 0) ready.push_back(id);
    }
    return ready;
}

const Building* SOBuildings::GetBuildingInProgress() const {
    for (const BuildingsEnum id : allBuildings) {
        // Should several be running, the first in the order of `allBuildings` wins. The pointer
        // leads into this object, so a later `SetBuildings` changes what it shows.
        if (GetUpgradeTimeLeftOf(id) > 0) return &Of(id);
    }
    return nullptr;
}

int SOBuildings::GetNextCollectOf(BuildingsEnum id) const {
    // Taken from the record rather than from `id`, so an id without a record also ends up as
    // `None`.
    const BuildingsEnum known = Of(id).buildingEnum;
    const bool produces = known != BuildingsEnum::fish_tank &&
                          known != BuildingsEnum::wood_storage && known != BuildingsEnum::None;
    return produces ? Of(id).next_collect : -1;
}

}  // namespace brinvale
