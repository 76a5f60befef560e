/*
 * Hands the field of view to one driver at a time: the animator at rest, and OnAfterUpdate during
 * a battle and the return from it.
 */
#include "fishing/camera/camera_behaviour.h"

#include "engine/world/camera.h"

namespace brinvale {
namespace {

constexpr float returnSeconds = 1.5f;

}  // namespace

void CameraBehaviour::StartBattle() {
    config.anim.SetEnabled(false);
    state = State::Battling;
}

void CameraBehaviour::EndBattle() {
    // An escape and the end of the attempt may both call this. The second call finds Returning and
    // leaves the glide's start alone.
    if (state != State::Battling) return;
    state = State::Returning;
    initFoV = config.myCam.fieldOfView;
    currentTime = Now();
    if (initFoV == restingFieldOfView) Rest();
}

void CameraBehaviour::Catch() {
    Rest();
    config.anim.SetTrigger("catch");
}

void CameraBehaviour::Rest() {
    state = State::Resting;
    config.myCam.fieldOfView = restingFieldOfView;
    config.anim.SetEnabled(true);
}

void CameraBehaviour::OnAfterUpdate() {
    float& fieldOfView = config.myCam.fieldOfView;
    if (state == State::Battling) {
        const float target = Lerp(restingFieldOfView, config.targetfobWhenBattling,
                                  config.fishNormalizedPos.Value().y);
        // Closes a DeltaTime share of the gap each frame: from 63 towards 55, a frame of 0.02
        // seconds moves it by 0.16 to 62.84.
        fieldOfView = Lerp(fieldOfView, target, DeltaTime());
    } else if (state == State::Returning) {
        const float progress = (Now() - currentTime) / returnSeconds;
        fieldOfView = Lerp(initFoV, restingFieldOfView, progress);
        if (progress >= 1) Rest();
    }
}

}  // namespace brinvale
