/*
 * Activates the cover before setting the animator's trigger, and deactivates it once the listeners
 * of the end signal have run.
 */
#include "foundations/screens/screen_transitions.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace brinvale {

void ScreenTransitions::OnTransitionEnded() {
    onTransitionEnded.Invoke();
    config.transitioner.SetActive(false);
}

void ScreenTransitions::Begin(std::string_view trigger) {
    config.transitioner.SetActive(true);
    config.anim.SetTrigger(trigger);
}

}  // namespace brinvale
