#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/world/lighting.h"
#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/town/building_records.h"

namespace brinvale {

class Camera;
class GeneralConfirmationText;
struct SOBuildings;
struct SelectedBuildingEnum;

/// Turns a tap on the town into a selected building, a triggered bubble, or a tap on the order
/// board, on Herb or on the ground.
class TouchInput : public Component {
public:
    struct Config {
        StringVariable& selectedBuilding;
        SelectedBuildingEnum& selectedBuildingEnum;
        GameEvent& onSelectedBuilding;
        GameEvent& onNotificationTriggered;
        GameEvent& onOpenOrderBeard;
        GameEvent& onHerbWasClicked;
        BuildingVariable& buildingWhoseNotifHasToBeTriggered;
        const BoolVariable& scrollingMap;
        const BoolVariable& isPointerOverUI;
        const BoolVariable& isPointerOverAccountCanvasUI;
        const BoolVariable& isPointerOverUIOverlay;
        const SOBuildings& buildings;
        const UintVariable& instantPlayerWood;
        Camera& myCam;
        /// Tells of a full wood storage.
        GeneralConfirmationText& notices;
        /// Taps never hit these layers.
        LayerMask ignoredLayers = 0;
    };
    explicit TouchInput(Config config);

    void SelectBuilding(std::string_view name);
    void SelectBuilding(BuildingsEnum building);
    void TriggerNotification(BuildingsEnum building);
    void Deselect() { SelectBuilding("ground"); }
    void DeactivateIfUpgradedIsSelected(BuildingsEnum upgraded);
    void DeactivateIfBuildingHasNotifAfterCloseInfo();
    void LockSelectionOnThisBuilding(BuildingsEnum building);
    void UnlockSelection() { selectionIsLocked = false; }

    /// Where a tap at this point of the screen lands, as SelectBuilding would be told.
    std::string HitName(Vector2 screenPoint) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Config config;
    bool selectionIsLocked = false;
    BuildingsEnum lockedBuildingSelection = BuildingsEnum::None;
};

}  // namespace brinvale
