/*
 * Keeps the needle and the gauge's clips in step: one call starts both, the other stops both.
 */
#pragma once

#include "engine/animation/animator.h"
#include "fishing/cast/cast_indicator.h"

namespace brinvale {

/// The cast gauge, in view from Start to Cast.
class StartCastMinigameBar : public Component {
public:
    struct Config {
        CastIndicator& indicator;
        Animator& anim;
    };
    explicit StartCastMinigameBar(Config config) : config(config) {}

    void ShowBar() {
        config.indicator.StartSwing();
        config.anim.SetTrigger("show");
    }
    void StopIndicatorAndHideBar() {
        // The cast is judged and sent before the closing clip starts, so the result doesn't wait
        // for the animation.
        config.indicator.StopSwingAndSaveIndicatorLocation();
        config.anim.SetTrigger("stop");
    }

private:
    Config config;
};

}  // namespace brinvale
