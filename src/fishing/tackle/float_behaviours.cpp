/*
 * Starts the float's throw and its disappearance; the float is activated before it is resized and
 * thrown, as it may have been switched off.
 */
#include "fishing/tackle/float_behaviours.h"

#include "engine/core/scene_object.h"
#include "fishing/tackle/object_size_depending_on_position.h"
#include "fishing/tackle/parabola_movement.h"

namespace brinvale {

void FloatThrowableBehaviour::ThrowFloater() {
    config.floater.SetActive(true);
    config.sizer.ResetSize();
    config.parabola.ThrowTarget(config.rodsTip.Position(), config.fishPosition);
}

void FloatThrowableBehaviour::HideFloater(float delay) {
    StartRoutine(HideAfter(delay));
}

Routine FloatThrowableBehaviour::HideAfter(float delay) {
    // Without a delay the trigger is set with no wait.
    if (delay > 0) co_await Seconds(delay);
    config.anim.SetTrigger("disappear");
}

}  // namespace brinvale
