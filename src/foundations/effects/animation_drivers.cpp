/*
 * Feeds animators from game code, with triggers set on request or at random intervals and a
 * playback speed computed each frame. A delayed trigger counts down in OnUpdate, so Trigger
 * enables the component first.
 */
#include "foundations/effects/animation_drivers.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace brinvale {

void TriggerAnimation::Trigger() {
    SetEnabled(true);
    timer = config.triggerDelay;
    countingDelay = timer > 0;
    if (!countingDelay) SetTrigger();
}

void TriggerAnimation::OnUpdate() {
    if (!countingDelay) return;
    timer -= DeltaTime();
    if (timer > 0) return;
    countingDelay = false;
    SetTrigger();
    SetEnabled(false);
}

void TriggerAnimation::SetTrigger() {
    Object().Get<Animator>().SetTrigger(config.triggerName);
}

void TriggerAnimationRandomlyWithTimer::OnInterval() {
    for (const auto& anim : config.anims) {
        if (anim && anim->Object().IsActiveInHierarchy()) {
            anim->SetTrigger(config.animationParameterName);
        }
    }
}

void RadomMovement::OnInterval() {
    Object().Get<Animator>().SetTrigger("move");
}

void AnimationSpeedControlByScriptable::OnUpdate() {
    const float value = config.scriptable;
    // With a multiplier of 2, a value of 0.25 gives 0.75 * 2 + 1 = 2.5, and 1 gives normal speed.
    // NaN leaves the last speed in place.
    if (!std::isnan(value)) config.anim.speed = (1 - value) * config.speedMultiplier + 1;
}

}  // namespace brinvale
