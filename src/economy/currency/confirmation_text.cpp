/*
 * Flies a short text up from a fixed resting place and fades it, either inside a window or as the
 * scene's general notice. The general notice translates a key where needed and passes the text on
 * to the same flier.
 */
#include "economy/currency/confirmation_text.h"

#include "engine/core/log.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"

namespace brinvale {

// The resting place is read once, here, so the object must already be in position when the
// component is added.
ConfirmationTextFadeUp::ConfirmationTextFadeUp(Config config)
    : config(config),
      originalConfirmationTextPosition(
          config.confirmationTextUIAnimations.Object().Frame().AnchoredPosition()) {}

void ConfirmationTextFadeUp::Initialize() {
    ReturnToRest();
    config.confirmationTextUIAnimations.Group().SetAlpha(0);
}

void ConfirmationTextFadeUp::SetText(std::string_view text) {
    config.confirmationText.SetText(text);
}

void ConfirmationTextFadeUp::FlyConfirmationText() {
    // Under an inactive parent nothing flies, though SetTextAndAnimate has changed the text by
    // then.
    if (!config.confirmationText.Object().IsActiveInHierarchy()) return;
    // An earlier flight may have left the object higher up; without this the next would start from
    // there.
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

ConfirmationTextFadeUp& BuildConfirmationText(SceneObject& parent, Vector2 offset) {
    SceneObject& flier =
        ui::Row(parent, "Confirmation", Placement::At(anchors::center, {1060, 170}, offset));
    // Unseen from the start, before any Initialize, and never in the way of touches on what lies
    // beneath.
    flier.Add<CanvasGroup>({.alpha = 0, .blocksTouches = false});
    auto& animations = flier.Add<UIAnimations>(
        {.muteButton = true, .heightDistanceMultiplier = 1.4f, .fadeStartPoint = 0.95f});

    // The plate hugs the text, and keeps it legible over whatever it crosses.
    SceneObject& plate = ui::Row(flier, "Plate", {}, {.padding = Insets::Symmetric(56, 30)});
    ui::Skin(plate, theme::pill, theme::navy.WithAlpha(0.94f));
    Text& text = ui::Label(plate, "", theme::title.Colored(theme::sunshine));
    // Added last, since its constructor reads the position that the offset gave the row.
    return flier.Add<ConfirmationTextFadeUp>({text, animations});
}

GeneralConfirmationText& BuildGeneralConfirmationText(SceneObject& canvas) {
    SceneObject& holder = canvas.AddChild("GeneralConfirmationText", Placement::Fill());
    return holder.Add<GeneralConfirmationText>(
        {BuildConfirmationText(holder), ui::DataOf(canvas).language});
}

}  // namespace brinvale
