/*
 * Turns a request to cover or uncover the display into an animator trigger, and passes on what the
 * cover's clips report as signals. Calls without a type use the configured one.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace brinvale {

class Animator;

enum class Transitions { Fade, Fill_Horizontal };

/// Covers the display and uncovers it. FadeOut hides the game; FadeIn shows it again.
class ScreenTransitions : public Component {
public:
    struct Config {
        Animator& anim;
        // Active from Begin until the end signal's listeners have run.
        SceneObject& transitioner;
        Transitions transitionType = Transitions::Fade;
    };
    explicit ScreenTransitions(Config config) : config(config) {}

    void FadeOut() { FadeOut(config.transitionType); }
    void FadeIn() { FadeIn(config.transitionType); }
    // Types other than Fade share the fill triggers: Fill_Horizontal sets "fill" here and "unfill"
    // in FadeIn.
    void FadeOut(Transitions type) { Begin(type == Transitions::Fade ? "fadeout" : "fill"); }
    void FadeIn(Transitions type) { Begin(type == Transitions::Fade ? "fadein" : "unfill"); }

    // Called by the cover's clips.
    void OnTransitionStarted() { onTransitionStarted.Invoke(); }
    void OnTransitionFilled() { onTransitionFilled.Invoke(); }
    void OnTransitionEnded();

    Signal<> onTransitionStarted;
    Signal<> onTransitionFilled;
    Signal<> onTransitionEnded;

private:
    void Begin(std::string_view trigger);

    Config config;
};

}  // namespace brinvale
