/*
 * Lets a player whose account was refused recover it or start anew. Opening waits for a language
 * if none is loaded, and a flag in the account data brings the pop-up back when a recovery is
 * closed.
 */
#include "startup/connection/account_invalidated_pop_up.h"

#include "engine/core/scene_object.h"
#include "engine/device/preferences.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "model/account/account_data.h"
#include "model/startup/startup_data.h"
#include "startup/scenes/scene_loader.h"
#include "startup/startup_needs.h"

namespace brinvale {

void AccountInvalidatedPopUp::OnCreate() {
    // Clears a recovery left over from before, which would otherwise reopen the pop-up.
    config.data.account.isFromAccountInvalidated.SetValue(false);
}

void AccountInvalidatedPopUp::PopUp() {
    // Remembers that an opening is waiting. When the language arrives, PopUp runs again and resets
    // this to false, so later language loads do not open anything.
    iLoadLanguage = !config.data.foundation.language.IsLoaded();
    if (iLoadLanguage) return config.data.startup.onStartLoadingLocalization.Raise();
    config.popUpAnimations.Object().SetActive(true);
    config.popUpAnimations.PopUp();
}

void AccountInvalidatedPopUp::LanguageLoaded() {
    if (iLoadLanguage) PopUp();
}

void AccountInvalidatedPopUp::NewAccountButton() {
    // The preferences go first, so that scene 0 starts without the old account's entries.
    Prefs().DeleteAll();
    config.popUpAnimations.PopOut();
    config.sceneLoader.NormalLoadScene(0);
}

void AccountInvalidatedPopUp::RecoverExistingAccount() {
    // Set before the event is raised, so that it already holds if the recovery closes at once.
    config.data.account.isFromAccountInvalidated.SetValue(true);
    config.popUpAnimations.PopOut();
    config.data.account.recoverAccountEvent.Raise();
}

void AccountInvalidatedPopUp::CheckIfMustOpenAgain() {
    if (config.data.account.isFromAccountInvalidated.Value)
        CallAfter(0.4f, &AccountInvalidatedPopUp::PopUp);
}

}  // namespace brinvale
