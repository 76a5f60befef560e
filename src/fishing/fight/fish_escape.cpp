/*
 * Ends a lost fight in one of two ways, with a dialog or with the explainer, and raises the shared
 * escape event in both. The number of fish caught so far decides, joined after a countdown by the
 * number of unlocked locations.
 */
#include "fishing/fight/fish_escape.h"

#include "engine/device/preferences.h"
#include "foundations/dialog/simple_dialog_data.h"
#include "model/worldmap/locations.h"

namespace brinvale {

void FishEscape::AtLimit() {
    // Read once, before the event, so a listener cannot change the choice halfway.
    const bool practised = IsPractised();
    if (practised) ShowDialog();
    config.fishEscapedSimpleDialogShown.Raise();
    if (!practised) RaiseIfSet(config.onExplainerMustOpen);
}

void FishEscape::EndOfCountdown() {
    config.fishEscapedSimpleDialogShown.Raise();
    // The explainer needs both a beginner and a single unlocked location; with two locations even
    // a beginner gets the dialog.
    if (IsPractised() || config.locationList.UnlockedLocations() != 1) {
        ShowDialog();
    } else {
        RaiseIfSet(config.onExplainerMustOpen);
    }
}

bool FishEscape::IsPractised() const {
    // True from the third catch on.
    return Prefs().GetInt("NumberOfFishCaught") > 2;
}

void FishEscape::ShowDialog() {
    config.simpleDialogData.UseCloseOkButton();
    config.simpleDialogData.SetOkDialog(
        DictionaryKeys::fish_escaped_dialog_title, DictionaryKeys::fish_escaped_dialog_message,
        [self = Handle(*this)] {
            // The dialog may outlive this component; the handle is then empty and nothing is
            // raised.
            if (self) self->config.fishScapedEvent.Raise();
        },
        DictionaryKeys::SimpleDialog_OK);
}

}  // namespace brinvale
