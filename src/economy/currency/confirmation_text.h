#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"
#include "foundations/language/dictionary_keys.h"

#include <string_view>

namespace brinvale {

class LanguageDictionaryDefinition;
class Text;
class UIAnimations;

/// A short text that flies up from a fixed place and fades: an amount earned, a notice.
class ConfirmationTextFadeUp : public Component {
public:
    struct Config {
        Text& confirmationText;
        UIAnimations& confirmationTextUIAnimations;
    };
    explicit ConfirmationTextFadeUp(Config config);

    /// Hides the text. Call it when the window around it opens.
    void Initialize();
    void SetText(std::string_view text);
    /// Does nothing while the text is inactive.
    void FlyConfirmationText();
    void SetTextAndAnimate(std::string_view text);

private:
    void ReturnToRest();

    Config config;
    /// From its anchors, so that it holds at any size of the window.
    Vector2 originalConfirmationTextPosition;
};

/// The scene's fly-up notice, which the scene hands to what tells the player of a thing done.
class GeneralConfirmationText : public Component {
public:
    struct Config {
        ConfirmationTextFadeUp& confirmationText;
        const LanguageDictionaryDefinition& currentLanguage;
    };
    explicit GeneralConfirmationText(Config config) : config(config) {}

    void DisplayTextAndFade(std::string_view text);
    void DisplayTextAndFade(DictionaryKeys key);

private:
    void OnStart() override { config.confirmationText.Initialize(); }

    Config config;
};

/// "Confirmation", at an offset from the middle of its parent. Add it after what it flies over.
ConfirmationTextFadeUp& BuildConfirmationText(SceneObject& parent, Vector2 offset = {0, 0});
GeneralConfirmationText& BuildGeneralConfirmationText(SceneObject& canvas);

}  // namespace brinvale
