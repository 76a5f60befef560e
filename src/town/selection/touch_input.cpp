/*
 * Turns the end of a touch into a selection. OnUpdate filters the touch, HitName casts a ray to
 * find the object's name, and SelectBuilding decides by that name whether to select, deselect,
 * open something or trigger a bubble. The selection is held twice, as a name for spotting a
 * repeated tap and as an enum for the rest of the town, and listeners learn of a change through
 * onSelectedBuilding.
 */
#include "town/selection/touch_input.h"

#include "economy/currency/confirmation_text.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "foundations/sound/sound_manager.h"
#include "model/town/town_data.h"

namespace brinvale {
namespace {

// Stands in the name variable after a building has been tapped off.
constexpr std::string_view same = "same";

// Names that belong to no building, such as "ground" or "order_board", give None.
BuildingsEnum BuildingNamed(std::string_view name) {
    for (const BuildingsEnum building : allBuildings) {
        if (WireName(building) == name) return building;
    }
    return BuildingsEnum::None;
}

}  // namespace

TouchInput::TouchInput(Config config) : config(config) {}

void TouchInput::OnCreate() {
    config.selectedBuilding.SetValue("");
    config.selectedBuildingEnum.selectedBuilding = BuildingsEnum::None;
}

void TouchInput::OnUpdate() {
    // A touch that ends while the map scrolls is not taken as a tap.
    if (config.scrollingMap.Value) return;
    const auto& touch = GetEngine().input.FirstTouch();
    if (!touch || touch->phase != TouchPhase::Ended) return;
    if (config.isPointerOverUI.Value || config.isPointerOverAccountCanvasUI.Value ||
        config.isPointerOverUIOverlay.Value)
        return;
    const std::string name = HitName(touch->position);
    if (!name.empty()) SelectBuilding(name);
}

std::string TouchInput::HitName(Vector2 screenPoint) const {
    const Ray ray = config.myCam.ScreenPointToRay(screenPoint);
    // The mask is inverted: the configuration lists the layers to skip, while the ray takes those
    // it may hit.
    const auto hit =
        Raycast(GetEngine(), ray, std::numeric_limits<float>::max(), ~config.ignoredLayers);
    return hit ? hit->object->name : std::string();
}

void TouchInput::SelectBuilding(std::string_view name) {
    Log("Selecting building {}", name);
    // While locked, every name but the locked building's is dropped, including the "ground" that
    // Deselect passes.
    if (selectionIsLocked && name != WireName(lockedBuildingSelection)) return;
    // A second tap on the same name deselects. Storing "same" lets the third tap select again:
    // "home" is stored, then "same", then "home".
    if (name == config.selectedBuilding.Value) {
        config.selectedBuilding.SetValue(std::string(same));
        config.selectedBuildingEnum.SetEnum(BuildingsEnum::None);
        config.onSelectedBuilding.Raise();
        PlaySfx(SfxKeys::sfx_001_button_press);
        return;
    }
    // Stored before the branches below, which empty it again for the board, Herb and the ground,
    // so that a repeated tap on those is not taken for a deselection.
    config.selectedBuilding.SetValue(std::string(name));
    const BuildingsEnum building = BuildingNamed(name);
    if (building != BuildingsEnum::None) {
        PlaySfx(SfxKeys::sfx_001_button_press);
    } else if (name == "order_board") {
        PlaySfx(SfxKeys::sfx_001_button_press);
        config.selectedBuilding.SetValue("");
        config.onOpenOrderBeard.Raise();
    } else if (name == "HerbParent") {
        config.selectedBuilding.SetValue("");
        config.onHerbWasClicked.Raise();
        PlaySfx(SfxKeys::sfx_001_button_press);
    } else if (name == "ground") {
        config.selectedBuilding.SetValue("");
        config.selectedBuildingEnum.SetEnum(BuildingsEnum::None);
    }

    // Without a bubble to trigger, the tap selects the building, or clears the enum when the name
    // was not a building's.
    if (building == BuildingsEnum::None ||
        !config.buildings.DoesBuildingHaveNotification(building)) {
        SelectBuilding(building);
        return;
    }
    // Wood that cannot be stored is not collected: with room for 500 and 500 in hand the sawmill
    // is selected and a notice shown, while at 499 its bubble is triggered.
    const auto capacity = config.buildings.wood_storage.current_level.wood_storage;
    if (building == BuildingsEnum::sawmill &&
        static_cast<std::int64_t>(config.instantPlayerWood.Value) >= capacity &&
        config.buildings.GetNotificationType(building) == NotificationType::collect) {
        SelectBuilding(BuildingsEnum::sawmill);
        config.notices.DisplayTextAndFade(DictionaryKeys::shop_wood_storage_full);
        return;
    }
    TriggerNotification(building);
}

void TouchInput::SelectBuilding(BuildingsEnum building) {
    config.selectedBuildingEnum.SetEnum(building);
    config.onSelectedBuilding.Raise();
}

// The name is emptied so that the next tap on this building counts as a first one. The building is
// stored before the event is raised, so listeners can read which one is meant.
void TouchInput::TriggerNotification(BuildingsEnum building) {
    config.selectedBuilding.SetValue("");
    config.buildingWhoseNotifHasToBeTriggered.SetValue(building);
    config.onNotificationTriggered.Raise();
}

void TouchInput::DeactivateIfUpgradedIsSelected(BuildingsEnum upgraded) {
    if (upgraded == config.selectedBuildingEnum.selectedBuilding) Deselect();
}

void TouchInput::DeactivateIfBuildingHasNotifAfterCloseInfo() {
    if (config.buildings.DoesBuildingHaveNotification(config.selectedBuildingEnum.selectedBuilding))
        Deselect();
}

void TouchInput::LockSelectionOnThisBuilding(BuildingsEnum building) {
    lockedBuildingSelection = building;
    selectionIsLocked = true;
}

}  // namespace brinvale
