/*
 * Dresses a building's model from its record by switching named parts on and off: one of three
 * looks, the scaffold, the tank's fish and the glow. A part that a model lacks is skipped, so the
 * same code serves models with different parts. SetThisBuildingTransformInList restores the
 * anchors that bubbles and dust rely on and then redraws. Selection works apart from the records,
 * through the animator and the glow.
 */
#include "town/buildings/building.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/world/particle_effect.h"
#include "model/town/town_data.h"

namespace brinvale {
namespace {

// The glow's scale swings between 0.92 and 1.08, and with a pace of 5 one breath takes 2π / 5,
// about 1.26 seconds.
constexpr float glowPulse = 0.08f;
constexpr float glowPace = 5;

/// Levels 1 and 2 share the first look, 3 and 4 the second, and 5 has the third.
int LookOf(int level) {
    return level >= 5 ? 3 : level >= 3 ? 2 : 1;
}

}  // namespace

// A building is served once fog_layer reaches its number: at 1 the fish lab is, the sawmill is
// not.
int FogLayerOf(BuildingsEnum building) {
    switch (building) {
        case BuildingsEnum::fish_lab: return 1;
        case BuildingsEnum::sawmill:
        case BuildingsEnum::wood_storage: return 2;
        default: return 0;
    }
}

Building::Building(Config config) : config(config) {
    animator = config.model.FindInChildren<Animator>();
    // The animator may sit below or above the model; with neither it stays null, and selecting
    // only changes the glow.
    if (!animator) animator = config.model.FindInParents<Animator>();
    glow = config.model.FindDescendant("glow");
    Show("glow", false);
    ShowLevel();
}

void Building::SetThisBuildingTransformInList() {
    // Registers only when the record has no anchor, so repeated calls leave an existing one alone.
    if (!config.buildings.GetPropertiesOf(config.thisBuilding).notificationTransform) {
        config.buildings.SetBuildingTransform(config.thisBuilding, config.model,
                                              config.notificationTransform, config.dustTransform);
    }
    ShowLevel();
    CheckForZzzStatus();
}

void Building::CheckForZzzStatus() {
    if (config.zzz) config.zzz->Stop();
}

void Building::DelayedCheckZzzStatusOf(BuildingsEnum upgraded) {
    if (upgraded == config.thisBuilding) DelayedCheckZzz();
}

void Building::DelayedCheckZzz() {
    CheckForZzzStatus();
    // The second check also ends a snore that began within the 3.4 seconds.
    CallAfter(zzzCheckDelay, &Building::CheckForZzzStatus);
}

void Building::ShowLevel() {
    const int look = LookOf(config.buildings.GetCurrentLevelOf(config.thisBuilding));
    for (int each = 1; each <= 3; ++each) Show("look_" + std::to_string(each), each == look);
    // 0 still shows the scaffold, as the upgrade has run out but waits to be confirmed; a negative
    // time hides it.
    Show("scaffold", config.buildings.GetUpgradeTimeLeftOf(config.thisBuilding) >= 0);
    // The tank's small fish: one for each fish it holds, up to eight.
    if (config.thisBuilding == BuildingsEnum::fish_tank) {
        const unsigned fishes = config.buildings.fish_tank.fishes;
        for (unsigned each = 1; each <= 8; ++each)
            Show("fish_" + std::to_string(each), each <= fishes);
    }
}

void Building::SelectBuilding() {
    const bool nowSelected = config.selectedBuildingEnum.selectedBuilding == config.thisBuilding;
    if (nowSelected) {
        selected = true;
        if (animator) animator->SetTrigger("pop");
        Show("glow", true);
        return;
    }
    // Here selected still holds the state before this change, so it must be read before it is
    // cleared. The building hops only if it was selected and tapped again; choosing another one
    // just puts out its glow.
    if (selected && config.selectedBuilding.Value == "same" && animator)
        animator->SetTrigger("pop");
    selected = false;
    Show("glow", false);
}

// The ring of light breathes while the building is selected.
void Building::OnUpdate() {
    if (!selected || !glow) return;
    glow->SetLocalScale(1 + glowPulse * std::sin(Now() * glowPace));
}

void Building::Show(std::string_view node, bool shown) const {
    if (SceneObject* part = config.model.FindDescendant(node)) part->SetActive(shown);
}

}  // namespace brinvale
