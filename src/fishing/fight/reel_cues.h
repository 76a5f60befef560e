#pragma once

#include "engine/core/component.h"
#include "fishing/fight/tension_rules.h"

namespace brinvale {

class Animator;
class Cursor;
class GradientBarPointer;
class Image;
class Text;

/// Lets the reel itself tell how the fight goes: it winds in while the fish tires, runs out while
/// the fish recovers, and points the way back to the green.
class ReelCues : public Component {
public:
    struct Config {
        const GradientBarPointer& minigame;
        FloatReference hPrestore;
        FloatReference pointerPosition;
        TensionBarSectionReference section;
        SceneObject& crank;
        Image& upArrow;
        Image& downArrow;
        /// The start hint, which comes back when the control rests.
        Animator& hint;
    };
    explicit ReelCues(Config config) : config(config) {}

private:
    void OnUpdate() override;
    void Light(Image& arrow, bool lit) const;

    Config config;
    float degreesPerSecond = 0;
    float hintUntil = 0;
};

/// Shows the time left to take the reel as a ring that runs down, and counts its last seconds.
class CountdownRing : public Component {
public:
    struct Config {
        const Cursor& cursor;
        Image& ring;
        /// Its parent is shown and hidden with it.
        Text& seconds;
    };
    explicit CountdownRing(Config config) : config(config) {}

private:
    void OnUpdate() override;

    Config config;
    int shownSeconds = 0;
};

}  // namespace brinvale
