/*
 * Shows short messages that fly up and fade. A message given as a key is translated first; its
 * text is then put on the label, the label goes back to its resting place, and the flight starts.
 * The builders at the end make the label and attach these components.
 */
#include "shop/currency/confirmation_text.h"

#include "engine/core/log.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"

namespace brinvale {

// The resting place is read once, here, so the label must already be in position when this
// component is added.
ConfirmationTextFadeUp::ConfirmationTextFadeUp(Config config)
    : config(config),
      originalConfirmationTextPosition(
          config.confirmationText.Object().Frame().AnchoredPosition()) {}

void ConfirmationTextFadeUp::Initialize() {
    ReturnToRest();
    // Keeps the label invisible until its first flight.
    config.confirmationTextUIAnimations.Group().SetAlpha(0);
}

void ConfirmationTextFadeUp::SetText(std::string_view text) {
    config.confirmationText.SetText(text);
}

void ConfirmationTextFadeUp::FlyConfirmationText() {
    // On an inactive object the text is still set, but no flight starts.
    if (!config.confirmationText.Object().IsActiveInHierarchy()) return;
    // A new message can interrupt a flight, so the label must not start from wherever the last one
    // left it.
    ReturnToRest();
    config.confirmationTextUIAnimations.FlyFromBottomToTopAndFade();
}

void ConfirmationTextFadeUp::SetTextAndAnimate(std::string_view text) {
    SetText(text);
    FlyConfirmationText();
}

void ConfirmationTextFadeUp::ReturnToRest() {
    config.confirmationTextUIAnimations.Object().Frame().SetAnchoredPosition(
        originalConfirmationTextPosition);
}

void GeneralConfirmationText::DisplayTextAndFade(std::string_view text) {
    config.confirmationText.SetTextAndAnimate(text);
}

void GeneralConfirmationText::DisplayTextAndFade(DictionaryKeys key) {
    Log("DISPLAYING GENERAL CONFIRMATION TEXT:!! {}", NameOf(key));
    DisplayTextAndFade(config.currentLanguage.GetTranslation(key));
}

ConfirmationTextFadeUp& BuildConfirmationText(SceneObject& parent) {
    return BuildConfirmationText(parent, ui::Sized(1000, 200));
}

ConfirmationTextFadeUp& BuildConfirmationText(SceneObject& parent, const Placement& placement) {
    const auto label = ui::FlyUpLabel(parent, "Confirmation", theme::shout.Sized(76), placement);
    return label.text.Object().Add<ConfirmationTextFadeUp>({label.text, label.animations});
}

GeneralConfirmationText& BuildGeneralConfirmationText(SceneObject& canvas) {
    SceneObject& holder = canvas.AddChild("GeneralConfirmationText", Placement::Fill());
    return holder.Add<GeneralConfirmationText>(
        {BuildConfirmationText(holder), ui::DataOf(canvas).language});
}

}  // namespace brinvale
