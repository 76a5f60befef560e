#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "foundations/data/variable.h"
#include "foundations/language/dictionary_keys.h"
#include "model/town/requirements.h"
#include "model/wire.h"

namespace brinvale {

class SceneObject;

enum class BuildingsEnum { fish_lab, fish_tank, home, restaurant, sawmill, wood_storage, None };
using BuildingVariable = Variable<BuildingsEnum>;
using BuildingReference = Reference<BuildingsEnum>;

inline constexpr BuildingsEnum allBuildings[] = {
    BuildingsEnum::fish_lab,   BuildingsEnum::fish_tank, BuildingsEnum::home,
    BuildingsEnum::restaurant, BuildingsEnum::sawmill,   BuildingsEnum::wood_storage};

constexpr std::string_view WireName(BuildingsEnum building) {
    constexpr std::string_view names[] = {"fish_lab", "fish_tank",    "home", "restaurant",
                                          "sawmill",  "wood_storage", "None"};
    return names[static_cast<int>(building)];
}

/// The bubble over a building.
enum class NotificationType { collect, confirm, none };

/// What a level of any building gives and, as a next level, costs.
struct BuildingLevel {
    WIRE(int, level);  /// 0 as a next level: there is none.
    WIRE(int, stars);
    WIRE(int, upgrade_time);  /// Seconds.
    WIRE(int, upgrade_bucks);
    WIRE(int, upgrade_wood);
    WIRE(UpgradeRequirement, upgrade_requirements);

    WIRE(int, crystals_bonus);     /// Fish lab.
    WIRE(int, capacity);           /// Fish tank.
    WIRE(int, bucks_bonus);        /// Home.
    WIRE(int, hourly_bonus);       /// Restaurant.
    WIRE(int, vip_order_chance);   /// Restaurant.
    WIRE(int, hourly_production);  /// Sawmill.
    WIRE(int, local_storage);      /// Sawmill.
    WIRE(int, wood_storage);       /// Wood storage.
};

/// What the server reports of every building, and again after each upgrade.
struct BuildingState {
    WIRE(BuildingLevel, current_level);
    WIRE(BuildingLevel, next_level);
    /// Seconds; 0: waiting for its confirmation; -1: no upgrade is running.
    WIRE(int, upgrade_time_left);
    /// Seconds, for the buildings that produce something.
    WIRE(int, next_collect);
};

namespace Buildings {

/// What the town itself keeps about a building.
struct BuildingProperties {
    bool HasAllItsTransforms() const;

    Handle<SceneObject> mainTransform;
    Handle<SceneObject> notificationTransform;
    Handle<SceneObject> dustTransform;
    bool hasNotification = false;
    NotificationType notificationType = NotificationType::collect;
    bool hasUpgrade = false;
    bool hasRequirements = false;
    std::vector<UpgradeRequirementItem> requirments;
};

struct Building : BuildingState {
    void SetBuildingUpgrade(const BuildingState& upgraded);
    /// The home keeps its own countdown through an upgrade; the two stores have none.
    void RestartCollect(int seconds);
    /// Derives the properties that follow from `next_level`.
    void ReadNextLevel();

    BuildingsEnum buildingEnum = BuildingsEnum::None;
    DictionaryKeys building_name_key = DictionaryKeys::brinvale_market;
    DictionaryKeys description_key = DictionaryKeys::brinvale_market;
    BuildingProperties properties;
};

struct FishTank : Building {
    WIRE_BASE(Building);
    WIRE(unsigned, fishes);
};

struct Restaurant : Building {
    WIRE_BASE(Building);
    WIRE(bool, can_collect);  /// A delivered order's reward is waiting.
    WIRE(std::string, reward_type);
};

struct Sawmill : Building {
    WIRE_BASE(Building);
    WIRE(int, uncollected);
    WIRE(bool, wood_storage_full);
};

}  // namespace Buildings

struct UserBuildingsResponse {
    WIRE(Buildings::Building, fish_lab);
    WIRE(Buildings::FishTank, fish_tank);
    WIRE(Buildings::Building, home);
    WIRE(Buildings::Restaurant, restaurant);
    WIRE(Buildings::Sawmill, sawmill);
    WIRE(Buildings::Building, wood_storage);
};

}  // namespace brinvale
