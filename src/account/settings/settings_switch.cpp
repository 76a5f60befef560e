/*
 * Moves a switch's knob, track picture and label colours to match its state. SetState places the
 * knob at once, while MoveTo notes a starting point and OnUpdate carries the knob on from frame to
 * frame. A tap changes nothing by itself: whoever listens to OnClick has to call MoveTo. Set the
 * state before greying the switch, because the label to hide is chosen by it.
 */
#include "account/settings/settings_switch.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brinvale {
namespace {

constexpr Color enableColor = colors::white;
constexpr Color disabledColor{1, 1, 1, 0.5f};
constexpr Color transparentColor{1, 1, 1, 0};

}  // namespace

void Settings_Switch::OnEnable() {
    // The knob's x when on, which is half the widget's width: a switch 250 wide gives 125. Off is
    // 0.
    newSwitchWeight = 0.5f * config.widget.object.Frame().SizeDelta().x;
}

void Settings_Switch::SetState(bool isOn) {
    state = isOn;
    movingRight = movingLeft = false;
    // Measures again, so that the knob's place does not depend on an earlier OnEnable.
    OnEnable();
    PlaceKnob(isOn ? newSwitchWeight : 0);
    ShowTrack();
}

void Settings_Switch::MoveTo(bool moveToRight) {
    state = moveToRight;
    // Holds the moment the slide began, not the running time.
    currentTime = Now();
    // Starting from where the knob is lets a tap in mid-slide turn it back without a jump.
    initValue = config.widget.knob.Frame().AnchoredPosition().x;
    // Only one slide at a time, so that off and then on again ends on.
    movingRight = moveToRight;
    movingLeft = !moveToRight;
    ShowTrack();
}

void Settings_Switch::OnUpdate() {
    if (!IsMoving()) return;
    // A tenth of a second after the start the factor is 0.4, so a slide from 0 to 125 is at 50.
    // The cap keeps a late frame from overshooting.
    const float factor = std::min(1.0f, slideSpeed * (Now() - currentTime));
    PlaceKnob(Lerp(initValue, movingRight ? newSwitchWeight : 0.0f, factor));
    if (factor >= 1) movingRight = movingLeft = false;
}

void Settings_Switch::SetInteractableState(bool interactable) {
    const ui::SwitchWidget& parts = config.widget;
    const Color shown = interactable ? enableColor : disabledColor;
    parts.onLabel.SetColor(shown);
    parts.offLabel.SetColor(shown);
    // A greyed switch shows only the label of its present state: when it is on, offLabel turns
    // transparent.
    if (!interactable) (state ? parts.offLabel : parts.onLabel).SetColor(transparentColor);
    parts.knobImage.SetColor(shown);
    parts.track.SetColor(shown);
    if (config.switchNameText)
        config.switchNameText->SetColor(interactable ? theme::navy : theme::slate);
    parts.button.SetInteractable(interactable);
}

void Settings_Switch::PlaceKnob(float x) {
    RectTransform& knob = config.widget.knob.Frame();
    knob.SetAnchoredPosition({x, knob.AnchoredPosition().y});
}

void Settings_Switch::ShowTrack() {
    config.widget.track.SetSprite(state ? config.widget.onTrack : config.widget.offTrack);
}

}  // namespace brinvale
