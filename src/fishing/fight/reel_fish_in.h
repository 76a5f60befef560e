#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "fishing/fight/tension_rules.h"

namespace brinvale {

class Animator;
class GradientBar;
class GradientBarPointer;
class Joystick;
class LanguageDictionaryDefinition;
class Text;

enum class TensionBarPointerSide { Center, Right, Left };

/// Brings out the reel control and the gauge, warns of a strained line, and clears both away.
class ReelFishIn : public Component {
public:
    struct Config {
        /// On the control's container.
        Joystick& joystick;
        /// On the gauge's container, with the triggers "show" and "hide".
        Animator& gradientBarAnimator;
        GradientBar& gradientBar;
        GradientBarPointer& gradientBarPointer;
        IntReference fishStars;
        TensionBarSectionReference currentTBSection;
        FloatReference normalizedGradientPointerPosition;
        /// Has the triggers "activate" and "deactivate".
        Animator& tensionBarIndicatorAnimator;
        Text& lineTensionIndicatorText;
        const LanguageDictionaryDefinition& languageLoaded;
    };
    explicit ReelFishIn(Config config) : config(config) {}

    void ShowJoystick();
    void StartMinigame();
    /// Ends the fight, however it went.
    void GameCanceled();

    /// The warning has come up.
    Signal<> onWarning;

private:
    void OnUpdate() override;
    void DisableTensionBarAndJoystick();
    void SetLocalizedTextOnLineTension();
    Routine CoolDown();

    Config config;
    TensionBarPointerSide side = TensionBarPointerSide::Center;
    bool cooldown = false;
    bool inTensionZone = false;
};

}  // namespace brinvale
