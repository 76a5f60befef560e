#pragma once

#include "engine/core/component.h"
#include "model/town/building_records.h"

namespace brinvale {

class CanvasGroup;
class FinishNowButton;
class LanguageDictionaryDefinition;
class Text;
class UIAnimations;
struct SOBuildings;
struct SelectedBuildingEnum;

/// The menu that slides up under a selected building, with its name, level and the options that
/// its state allows.
class BuildingOptionsUI : public Component {
public:
    static constexpr float hideTime = 0.6f;
    /// Of the buttons fading out and in as the selection moves to another building.
    static constexpr float buttonsTime = 0.2f;

    struct Config {
        UIAnimations& animatedArea;
        const SelectedBuildingEnum& selectedBuildingEnum;
        const SOBuildings& buildings;
        Text& buildingName;
        Text& buildingLevel;
        SceneObject& infoButton;
        SceneObject& upgradeBtn;
        SceneObject& cancelBtn;
        SceneObject& finishBtn;
        /// Null until the fish tank has its screen.
        SceneObject* manageBtn;
        FinishNowButton& finishNow;
        const LanguageDictionaryDefinition& language;
        /// The fish lab's.
        SceneObject* researchBtn = nullptr;
        /// The name, level and buttons, which fade between two buildings.
        CanvasGroup* buttonGroup = nullptr;
    };
    explicit BuildingOptionsUI(Config config);

    /// Shows the options again, as after a reply that changed the building's state.
    void Refresh();
    BuildingsEnum Displayed() const { return currentDisplayedBuilding; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show();
    void Hide();
    void FillButtons();
    Routine FadeButtons(float to);
    void FinishedHidingButtons();

    Config config;
    BuildingsEnum currentDisplayedBuilding = BuildingsEnum::None;
    bool menuIsUp = false;
    /// The buttons are fading.
    bool transitioning = false;
};

}  // namespace brinvale
