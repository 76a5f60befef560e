#pragma once

#include <optional>

#include "engine/core/component.h"
#include "foundations/language/dictionary_keys.h"

namespace brinvale {

class Animator;
class CanvasGroup;
class GameEvent;
class LanguageDictionaryDefinition;
class Text;
class UIAnimations;

/// Shows a beginner how to reel: before the first bite, and after an early escape. The bite or the
/// escape waits until it closes.
class ExplainerPopUp : public Component {
public:
    struct Config {
        /// On the window.
        UIAnimations& uiAnimations;
        Text& title;
        /// The first caption, and the one it fades into.
        CanvasGroup& part1;
        CanvasGroup& part2;
        /// Has the trigger "start".
        Animator& explainerAnimator;
        SceneObject& buttonGo;
        Text& textButton;
        /// Has the trigger "pop".
        Animator& tryButtonanimator;
        const LanguageDictionaryDefinition& language;
        const GameEvent* onFishBite = nullptr;
        const GameEvent* fishScapedEvent = nullptr;
        /// The seconds that the cross-fade takes.
        float fadeSpeed = 1;
    };
    explicit ExplainerPopUp(Config config) : config(config) {}

    void OpenPopUp();
    void OpenGotIt();
    void CloseWindow();

    void OnExplainerJoystickReachedStartPos() { fadeStart = Now(); }
    /// The demonstration is only a picture: this draws the eye to the button.
    void JoystickAreaTouched();

private:
    void OnUpdate() override;
    void Open(DictionaryKeys title, DictionaryKeys button);
    void CrossFade(float progress);

    Config config;
    std::optional<float> fadeStart;
    bool openGotIt = false;
};

}  // namespace brinvale
