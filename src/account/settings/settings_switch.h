#pragma once

#include "engine/core/component.h"
#include "foundations/kit/controls.h"

namespace brinvale {

/// Slides a kit switch's knob to the side of its state, and greys it while it takes no taps.
class Settings_Switch : public Component {
public:
    /// How long a slide lasts is a quarter of a second: the factor grows by 4 a second.
    static constexpr float slideSpeed = 4;

    struct Config {
        ui::SwitchWidget widget;
        /// The setting's name beside the switch, greyed with it.
        Text* switchNameText = nullptr;
    };
    explicit Settings_Switch(Config config) : config(config) {}

    /// Jumps.
    void SetState(bool isOn);
    /// Slides.
    void MoveTo(bool moveToRight);
    void SetInteractableState(bool interactable);

    Signal<>& OnClick() const { return config.widget.onClick; }
    bool State() const { return state; }
    bool IsMoving() const { return movingRight || movingLeft; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    void PlaceKnob(float x);
    void ShowTrack();

    Config config;
    float newSwitchWeight = 0;
    bool movingRight = false;
    bool movingLeft = false;
    float currentTime = 0;
    float initValue = 0;
    bool state = false;
};

}  // namespace brinvale
