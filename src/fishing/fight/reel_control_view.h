/*
 * Declares the builder of the reel control and the parts it hands back.
 */
#pragma once

#include "fishing/fight/fight_widgets.h"

namespace brinvale {

class Animator;
class Cursor;
class FishEscape;
class Joystick;
struct FishingSession;

// Refers to parts in the scene, so it must not outlive them.
struct ReelControlView {
    Joystick& joystick;
    Cursor& cursor;
    SceneObject& crank;
    Image& upArrow;
    Image& downArrow;
    Animator& hint;
};
/// Inactive until the bite.
ReelControlView BuildReelControl(SceneObject& parent, FishingSession& session, FishEscape& escape);

}  // namespace brinvale
