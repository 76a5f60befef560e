#pragma once

#include "engine/core/component.h"
#include "startup/startup_needs.h"

namespace brinvale {

class SceneLoader;
class UIAnimations;

/// Tells the player that the server no longer accepts this device's account.
class AccountInvalidatedPopUp : public Component {
public:
    struct Config {
        UIAnimations& popUpAnimations;
        StartupNeeds data;
        /// Restarts the game for a new account.
        SceneLoader& sceneLoader;
    };
    explicit AccountInvalidatedPopUp(Config config) : config(config) {}

    /// Has the language loaded first, if there is none yet.
    void PopUp();
    void LanguageLoaded();
    void NewAccountButton();
    void RecoverExistingAccount();
    /// For when the recovery pop-up closes.
    void CheckIfMustOpenAgain();

private:
    void OnCreate() override;

    Config config;
    bool iLoadLanguage = false;
};

void BuildAccountInvalidatedPopUp(SceneObject& canvas, const StartupNeeds& data,
                                  SceneLoader& sceneLoader);

}  // namespace brinvale
