/*
 * Lends the fishing line to the catch animation and gives it back in stages. Starting shows the
 * animated rig, sizes the fish and ties the line between the animated rod tip and the fish's
 * mouth. The out trigger plays the leaving clip, which calls the end method; that restores the
 * line's width and animator and hides the rig. The line's ends go back to rod and floater
 * separately, at the next throw.
 */
#include "fishing/fish/catching_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/world/line_renderer.h"
#include "fishing/fish/fish_instancer.h"
#include "fishing/fish/hanging_fish_interaction.h"
#include "foundations/effects/copy_placement.h"

namespace brinvale {
namespace {

/// The line is then right in front of the camera.
constexpr float closeUpLineWidth = 0.004f;

}  // namespace

void CatchingAnimationController::StartCatchingAnimation() {
    SceneObject* mouth = config.fishParent.FindDescendant("mouth");
    config.animationParent.SetActive(true);
    config.fishSizeSystem.SetScale();

    const CastLine& line = config.line;
    line.animator.SetEnabled(false);
    line.start.SetTargetTransform(config.animatedRodTip);
    line.end.SetTargetTransform(mouth ? *mouth : config.fishParent);
    line.renderer.width = closeUpLineWidth;
}

// A trigger set while no fish is shown would wait for the next one.
void CatchingAnimationController::SkipFishCaughtAnimation() {
    if (config.animationParent.IsActive()) config.catchingAnimation.SetTrigger("skip");
    // Outside the condition, so that normal speed returns even when no fish is shown.
    GetEngine().clock.SetTimeScale(1);
}

void CatchingAnimationController::MoveOutAnimation() {
    if (!config.animationParent.IsActive()) return;
    Log("MOVING OUT FISH!");
    config.catchingAnimation.SetTrigger("out");
}

void CatchingAnimationController::EndCathchingAnimation() {
    config.line.animator.SetEnabled(true);
    config.line.animator.SetTrigger("out");
    config.line.renderer.width = CastLine::width;
    // The next leap then starts without it, until the clip enables it again for the hanging fish.
    config.hangingFishInteraction.SetEnabled(false);
    config.animationParent.SetActive(false);
}

void CatchingAnimationController::SetLineOriginalTargets() {
    config.line.start.SetTargetTransform(config.line.rodTip);
    config.line.end.SetTargetTransform(config.line.floater);
}

}  // namespace brinvale
