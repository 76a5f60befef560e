/*
 * Keeps a building's options menu in step with the selection, which it polls on each update.
 * Selecting a building fills the name, level and buttons and slides the menu up, and clearing the
 * selection slides it down. A change between two buildings fades the old buttons out, sets the
 * displayed building back to None, and lets the next update show the new one through the ordinary
 * opening path.
 */
#include "town/upgrade/building_options_ui.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"
#include "model/town/town_data.h"
#include "town/upgrade/upgrade_buttons.h"

namespace brinvale {

BuildingOptionsUI::BuildingOptionsUI(Config config) : config(config) {}

// After the menu has slid out of sight for the first time.
void BuildingOptionsUI::OnStart() {
    if (!menuIsUp) config.animatedArea.Object().SetActive(false);
}

void BuildingOptionsUI::OnUpdate() {
    const BuildingsEnum selected = config.selectedBuildingEnum.selectedBuilding;
    // While the old buttons fade nothing here acts, so the selection may change several times and
    // only its last value counts once the fade is over.
    if (transitioning) return;
    if (selected == currentDisplayedBuilding) {
        // The selection went while the buttons faded.
        if (selected == BuildingsEnum::None && menuIsUp) Hide();
        return;
    }
    if (selected == BuildingsEnum::None) {
        Hide();
    } else if (currentDisplayedBuilding != BuildingsEnum::None && config.buttonGroup) {
        // From one building to another: the old buttons go before the new ones come.
        transitioning = true;
        StartRoutine(FadeButtons(0));
    } else {
        Show();
    }
}

void BuildingOptionsUI::Show() {
    currentDisplayedBuilding = config.selectedBuildingEnum.selectedBuilding;
    FillButtons();
    config.animatedArea.Object().SetActive(true);
    // Between two buildings the menu stays up, so the slide plays only when it was down.
    if (!menuIsUp) config.animatedArea.Unhide();
    menuIsUp = true;
    // The fade out leaves the group at 0, so it has to be brought back here, also when the menu
    // was hidden in between.
    if (config.buttonGroup && config.buttonGroup->Alpha() < 1) StartRoutine(FadeButtons(1));
}

Routine BuildingOptionsUI::FadeButtons(float to) {
    CanvasGroup& group = *config.buttonGroup;
    const float from = group.Alpha();
    for (float t = 0; t < buttonsTime; t += DeltaTime()) {
        group.SetAlpha(Lerp(from, to, t / buttonsTime));
        co_await NextFrame();
    }
    // The last step of the loop stops short of the target, so the exact value is set here.
    group.SetAlpha(to);
    if (to == 0) FinishedHidingButtons();
}

void BuildingOptionsUI::FinishedHidingButtons() {
    transitioning = false;
    currentDisplayedBuilding = BuildingsEnum::None;
}

void BuildingOptionsUI::Hide() {
    currentDisplayedBuilding = BuildingsEnum::None;
    config.finishNow.CancelPrice();
    if (menuIsUp) config.animatedArea.HideToBottom();
    menuIsUp = false;
    // Out of sight, it takes no touches and shows no edge.
    CallAfter(hideTime, [this] {
        // The menu may have been shown again within the 0.6 seconds, and then it must stay active.
        if (!menuIsUp) config.animatedArea.Object().SetActive(false);
    });
}

void BuildingOptionsUI::Refresh() {
    if (currentDisplayedBuilding != BuildingsEnum::None) FillButtons();
}

void BuildingOptionsUI::FillButtons() {
    const BuildingsEnum building = currentDisplayedBuilding;
    const SOBuildings& buildings = config.buildings;
    for (SceneObject* button : {&config.infoButton, &config.upgradeBtn, &config.cancelBtn,
                                &config.finishBtn, config.manageBtn, config.researchBtn}) {
        if (button) button->SetActive(false);
    }
    config.buildingName.SetText(
        config.language.GetTranslation(buildings.GetDictionaryKeyOf(building)));
    config.buildingLevel.SetText(config.language.Format(
        DictionaryKeys::brinvale_building_level_format, buildings.GetCurrentLevelOf(building)));
    // At -1 the building is offered its upgrade, and above 0 the running upgrade can be cancelled
    // or finished. At 0 neither branch applies, so the buttons stay off until the next filling.
    const int left = buildings.GetUpgradeTimeLeftOf(building);
    if (left == -1) {
        config.infoButton.SetActive(true);
        if (building == BuildingsEnum::fish_tank && config.manageBtn)
            config.manageBtn->SetActive(true);
        if (building == BuildingsEnum::fish_lab && config.researchBtn)
            config.researchBtn->SetActive(true);
        config.upgradeBtn.SetActive(buildings.GetNextLevelOf(building) > 0);
        config.finishNow.CancelPrice();
    } else if (left > 0) {
        config.infoButton.SetActive(true);
        config.cancelBtn.SetActive(true);
        config.finishBtn.SetActive(true);
        config.finishNow.ShowPrice();
    }
}

}  // namespace brinvale
