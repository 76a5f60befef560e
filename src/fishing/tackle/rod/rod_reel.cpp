/*
 * Compares the hit points with those of the frame before, and lets the change turn the handle and
 * start or stop the reeling loop. A second component puts the reel back on its seat.
 */
#include "fishing/tackle/rod/rod_reel.h"

#include "engine/core/scene_object.h"
#include "foundations/sound/audio_source_control.h"
#include "foundations/sound/sfx_keys.h"

namespace brinvale {
namespace {

constexpr float speedPerHitPoint = -5;
/// Keeps the loop from stuttering when the hit points waver.
constexpr float silenceAfterStop = 0.08f;

}  // namespace

void RodReel::OnStart() {
    config.sourceControl.SetSoundItem(SfxKeys::sfx_008_reel_in);
}

void RodReel::OnEnable() {
    AnimRebind();
    soundStoplayed = directionPositive = loopIsPlaying = false;
    // Otherwise the first frame would take all the change since the last update as one jump.
    lastVariation = config.fishHp;
}

void RodReel::OnDisable() {
    config.sourceControl.StopNormalLoop();
}

void RodReel::OnUpdate() {
    if (reelSoundDelay > 0) reelSoundDelay -= DeltaTime();
    // A fall from 50 to 48 gives -2, which times -5 sends 10 as "speed".
    const float reelSpeed = config.fishHp - std::exchange(lastVariation, config.fishHp.Value());
    const bool changedDirection =
        std::exchange(directionPositive, reelSpeed > 0) != (reelSpeed > 0);
    config.anim.SetFloat("speed", reelSpeed * speedPerHitPoint);

    if (reelSpeed != 0) {
        soundStoplayed = false;
        if (!loopIsPlaying && reelSoundDelay <= 0) {
            config.sourceControl.PlayNormalLoop();
            loopIsPlaying = true;
        }
    }
    // A change of direction also ends the loop; it starts again once the delay of 0.08 s has run
    // out, if the points still move.
    if ((reelSpeed == 0 || changedDirection) && !soundStoplayed) {
        config.sourceControl.StopNormalLoop();
        reelSoundDelay = silenceAfterStop;
        soundStoplayed = true;
        loopIsPlaying = false;
    }
}

ReelPositionReseter::ReelPositionReseter(Config config)
    : config(config), initialPosition(config.reel.LocalPosition()) {}

void ReelPositionReseter::OnEnable() {
    config.reel.SetLocalPosition(initialPosition);
}

void ReelPositionReseter::OnUpdate() {
    const bool animatorState = config.reelAnimator.IsEnabled();
    if (std::exchange(animatorLastState, animatorState) != animatorState) OnEnable();
}

}  // namespace brinvale
