#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"
#include "model/town/building_records.h"

namespace brinvale {

class Animator;
class ParticleEffect;
struct SOBuildings;
struct SelectedBuildingEnum;

/// The fog layer that must be gone before a building is seen, tapped or collected.
int FogLayerOf(BuildingsEnum building);

/// One building's model at its plot: registers its anchors with the buildings, shows the look of
/// its level and the scaffold while it is upgraded, and hops and glows while selected.
class Building : public Component {
public:
    struct Config {
        SOBuildings& buildings;
        const SelectedBuildingEnum& selectedBuildingEnum;
        /// The tap text: "same" when the selected building was tapped again.
        const StringVariable& selectedBuilding;
        BuildingsEnum thisBuilding;
        /// The model, which carries the tap's collider.
        SceneObject& model;
        SceneObject& notificationTransform;
        SceneObject& dustTransform;
        /// A sleeping building's snore; only ever stopped.
        ParticleEffect* zzz = nullptr;
    };
    static constexpr float zzzCheckDelay = 3.4f;
    explicit Building(Config config);

    /// After every buildings reply, which renews the records and forgets their anchors.
    void SetThisBuildingTransformInList();
    /// The look of the level, and the scaffold while an upgrade runs or waits.
    void ShowLevel();
    void CheckForZzzStatus();
    /// After an upgrade of some building is confirmed or done at once.
    void DelayedCheckZzzStatusOf(BuildingsEnum upgraded);
    /// Bound to the selection: hops when selected, and again when tapped to close.
    void SelectBuilding();
    bool Selected() const { return selected; }

private:
    void OnUpdate() override;
    void Show(std::string_view node, bool shown) const;
    void DelayedCheckZzz();

    Config config;
    Animator* animator = nullptr;
    SceneObject* glow = nullptr;
    bool selected = false;
};

}  // namespace brinvale
