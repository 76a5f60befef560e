/*
 * Switches the two pairs of button bars by game status.
 */
#include "foundations/screens/main_ui_options_displayer.h"

#include "engine/core/scene_object.h"

namespace brinvale {

void MainUI_Options_Displayer::SetMainUISetup(FishingGameStatus status) {
    Show(config.normal, status == FishingGameStatus::Normal);
    Show(config.duel, status == FishingGameStatus::Duel);
}

void MainUI_Options_Displayer::Show(const Setup& setup, bool shown) {
    setup.topButtons.SetActive(shown);
    setup.bottomButtons.SetActive(shown);
    // Only the shown setup moves the boosters; otherwise the duel call, which runs second, would
    // override the normal position.
    if (shown)
        config.boostersContainer.SetAnchoredPosition(setup.boosterPlaceholder.AnchoredPosition());
}

}  // namespace brinvale
