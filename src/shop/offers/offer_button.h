#pragma once

#include "engine/core/component.h"
#include "engine/device/wall_clock.h"
#include "foundations/kit/buttons.h"

namespace brinvale {

class Animator;
class CanvasGroup;
class DateTimeCountdownDisplayer;

/// A pack's or the sale's button on the main interface, over the time that is left. It starts
/// hidden, and takes no room then.
class OfferButton : public Component {
public:
    struct Config {
        ui::MenuButtonWidget button;
        DateTimeCountdownDisplayer& countdown;
        /// With the triggers "fadeIn" and "fadeOut".
        Animator& animator;
        CanvasGroup& group;
    };
    explicit OfferButton(Config config) : parts(config) {}

    void ShowUntil(DateTime end);
    void Hide();
    void HideAtOnce();

    const Config parts;

private:
    bool shown = false;
    DateTime countedTo;
};

OfferButton& BuildOfferButton(SceneObject& rail, const std::string& name, std::string_view icon,
                              ui::Caption caption);

/// "Countdown": a clock and the time that is left, on a dark pill.
DateTimeCountdownDisplayer& BuildOfferCountdown(SceneObject& parent, const Placement& placement);

}  // namespace brinvale
