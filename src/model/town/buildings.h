#pragma once

#include <vector>

#include "foundations/data/game_event.h"
#include "model/town/building_records.h"

namespace brinvale {

/// The six buildings of the town. Until the server has reported them they are idle, at level 0.
/// Asking about `None` reads an empty building, and telling about it does nothing.
struct SOBuildings : UserBuildingsResponse {
    SOBuildings();

    /// Starts over with new records: transforms and bubbles must be registered again.
    void SetBuildings(UserBuildingsResponse reply);
    /// Null for `None`.
    Buildings::Building* Find(BuildingsEnum id);
    const Buildings::Building& Of(BuildingsEnum id) const;

    void SetBuildingTransform(BuildingsEnum id, SceneObject& main, SceneObject& notification,
                              SceneObject& dust);
    void SetUpgradeTimeLeftOf(BuildingsEnum id, int seconds);
    void SetBuildingInUpgradeProgress(BuildingsEnum id, int timeLeft, int nextCollect);
    void SetBuildingUpgradeCanceledOf(BuildingsEnum id, int nextCollect);
    void EnableNotificationOf(BuildingsEnum id, NotificationType type);
    void DisableNotificationOf(BuildingsEnum id);

    std::vector<BuildingsEnum> GetBuildingsReadyToConfirmUpgrade() const;
    /// Null when no upgrade is running.
    const Buildings::Building* GetBuildingInProgress() const;
    bool AnyBuildingInProgress() const { return GetBuildingInProgress() != nullptr; }
    /// -1 for a building that produces nothing.
    int GetNextCollectOf(BuildingsEnum id) const;

    int GetUpgradeTimeOf(BuildingsEnum id) const { return Of(id).next_level.upgrade_time; }
    int GetUpgradeTimeLeftOf(BuildingsEnum id) const { return Of(id).upgrade_time_left; }
    int GetUpgradeBucksOf(BuildingsEnum id) const { return Of(id).next_level.upgrade_bucks; }
    int GetUpgradeWoodOf(BuildingsEnum id) const { return Of(id).next_level.upgrade_wood; }
    int GetCurrentLevelOf(BuildingsEnum id) const { return Of(id).current_level.level; }
    int GetNextLevelOf(BuildingsEnum id) const { return Of(id).next_level.level; }
    int GetCurrentLevelStarsOf(BuildingsEnum id) const { return Of(id).current_level.stars; }
    int GetNextLevelStarsOf(BuildingsEnum id) const { return Of(id).next_level.stars; }
    DictionaryKeys GetDictionaryKeyOf(BuildingsEnum id) const { return Of(id).building_name_key; }
    DictionaryKeys GetDescriptionKeyOf(BuildingsEnum id) const { return Of(id).description_key; }
    bool DoesBuildingHaveNotification(BuildingsEnum id) const {
        return Of(id).properties.hasNotification;
    }
    NotificationType GetNotificationType(BuildingsEnum id) const {
        return Of(id).properties.notificationType;
    }
    bool DoesBuildingHaveUpgrade(BuildingsEnum id) const { return Of(id).properties.hasUpgrade; }
    bool DoesBuildingHaveRequirements(BuildingsEnum id) const {
        return Of(id).properties.hasRequirements;
    }
    const std::vector<UpgradeRequirementItem>& GetRequirements(BuildingsEnum id) const {
        return Of(id).properties.requirments;
    }
    const Buildings::BuildingProperties& GetPropertiesOf(BuildingsEnum id) const {
        return Of(id).properties;
    }
    Handle<SceneObject> GetMainTransformOf(BuildingsEnum id) const {
        return Of(id).properties.mainTransform;
    }

    GameEvent onAlllBuildingsHaveTheirTransform;
};

}  // namespace brinvale
