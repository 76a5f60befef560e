/*
 * Gives an element a two-state animator that turns it about its Z axis on a trigger and then goes
 * back to rest.
 */
#include "meta/shake.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace brinvale {

Animator& AddShake(SceneObject& element) {
    auto& animator = element.Add<Animator>();
    animator.AddState({.name = "rest"});
    const Property turn = property::EulerAngle(element, property::Z);
    // The angle starts and ends at 0, so returning to rest causes no jump.
    animator.AddState({
        .name = "shake",
        .clip = {{{turn,
                   {{0, 0}, {0.1f, 9}, {0.2f, -9}, {0.3f, 6}, {0.4f, -5}, {0.5f, 2}, {0.6f, 0}}}}},
        .trigger = "shake",
        .next = "rest",
    });
    return animator;
}

}  // namespace brinvale
