#pragma once

#include <string>

#include "engine/core/component.h"

namespace brinvale {

class CameraScrollBehaviour;
class CanvasGroup;
class GameEvent;
class Track3dPosToUIPos;
class LanguageDictionaryDefinition;
class Text;
class TouchInput;
struct SOFogInfo;

/// After a fog layer goes: Herb points out the new building, taps answer only there, and the
/// town may not glide until the player has tapped it or his panel.
class newBuildingsMinitutorialManager : public Component {
public:
    static constexpr float lerpingSpeed = 2;

    struct Config {
        SceneObject& mascotPanel;
        CanvasGroup& mascotCanvasGroup;
        Text& description;
        const SOFogInfo& fogInfo;
        const std::string& playerUsername;
        const LanguageDictionaryDefinition& language;
        CameraScrollBehaviour& cameraScrollBehaviour;
        TouchInput& touchInput;
        /// Points down at the new building, from over its roof.
        Track3dPosToUIPos& arrowTracker;
        SceneObject* fishLabArrowPos;
        SceneObject* sawmillArrowPos;
        GameEvent& onHideMainUiButtons;
        GameEvent& onShowMainUiButtons;
    };
    explicit newBuildingsMinitutorialManager(Config config) : config(config) {}

    void LaunchTutorial();
    void Close();
    bool IsOpen() const { return waitingForCurrency; }

private:
    void OnUpdate() override;
    void Fade(float to);

    Config config;
    bool lerpingAlpha = false;
    float startingAlpha = 0;
    float targetAlpha = 0;
    float currentTime = 0;
    bool mustDisableAfterClose = false;
    bool waitingForCurrency = false;
};

}  // namespace brinvale
