#pragma once

#include <string>

#include "engine/core/component.h"

namespace brinvale {

class LanguageDictionaryDefinition;
class ServerConnectionManager;
class Text;
class UIAnimations;
struct ConnectionData;

/// Holds the game while the connection is lost, and offers a restart when it does not come back.
class PopUp_TryingToReconnect : public Component {
public:
    struct Config {
        UIAnimations& popUpUIAnimations;
        Text& titleText;
        Text& descText;
        Text& buttonText;
        SceneObject& reloadButton;
        const LanguageDictionaryDefinition& currentLanguage;
        /// Restarts the game on Reload.
        ServerConnectionManager& gateway;
    };
    explicit PopUp_TryingToReconnect(Config config) : config(config) {}

    void OpenPopUp();
    void ClosePopUpAfterReconnect();
    void EnableReloadButton();
    void Reload();
    bool IsPopUpOpen() const { return dotsAnimationRoutine.IsRunning(); }

private:
    Routine WaitingReconnectAnimation(std::string message);

    Config config;
    std::string points = ".";
    RoutineHandle dotsAnimationRoutine;
};

void BuildReconnectPopUp(SceneObject& canvas, ConnectionData& connection,
                         ServerConnectionManager& gateway);

}  // namespace brinvale
