#pragma once

#include "foundations/kit/basics.h"
#include "foundations/popups/ui_animations.h"

namespace brinvale {
class ScreenTransitions;
}

namespace brinvale::ui {

/// Gives an element UIAnimations and the clips that it expects: button states, bounce, draw
/// attention and, with `startHidden`, opening and closing. Add its Button and shine first.
UIAnimations& Animate(SceneObject& element, UIAnimations::Config config = {});

/// Lets an element slide out to one side and back. It must not be a member of a layout.
UIAnimations& Sliding(SceneObject& element, Positions side, bool startOut = false);

struct FlyUpWidget {
    Text& text;
    UIAnimations& animations;
};
/// A line that stays unseen until it is flown.
FlyUpWidget FlyUpLabel(SceneObject& parent, std::string name, const theme::TextStyle& style,
                       const Placement& placement);

/// Endless motions that catch the eye. Each takes the object's animator for itself.
void Spin(SceneObject& element, float secondsPerTurn);
void Pulse(SceneObject& element, float growth = 0.08f, float period = 1.2f);

/// A black cover for the whole canvas, which stops touches while it shows.
ScreenTransitions& Cover(SceneObject& canvas, float seconds = 0.35f);

}  // namespace brinvale::ui
