#include "foundations/sound/rod_sounds.h"

#include "foundations/sound/sound_manager.h"

namespace brinvale {
namespace {

constexpr SfxKeys throwLoop = SfxKeys::sfx_005_02_throw_in_loop;
constexpr float throwLoopGap = 0.03f;
/// How long the line runs on after the farthest cast has landed.
constexpr float longestRunOut = 0.3f;

}  // namespace

void RodSounds::OnRodThrow() {
    if (!SoundManager::Instance) return;
    SoundManager::Instance->PlaySound(SfxKeys::sfx_005_01_throw_in_start);
    SoundManager::Instance->PlaySoundLooped(throwLoop, throwLoopGap);
    throwLoopRuns = true;
}

void RodSounds::OnRodFloaterLandedOnWater() {
    landedOnWater = true;
    stopSoundsDelay = config.pointerPositionNormalized.Value().y * longestRunOut;
    PlaySfx(SfxKeys::sfx_006_float_hit_water);
}

void RodSounds::OnFloaterGoesDown() {
    PlaySfx(SfxKeys::sfx_007_float_goes_under);
}

void RodSounds::OnFishJumpsOutOfWater() {
    PlaySfx(SfxKeys::sfx_009_fish_catch_jump);
}

void RodSounds::OnUpdate() {
    if (!landedOnWater) return;
    stopSoundsDelay -= DeltaTime();
    if (stopSoundsDelay <= 0) StopThrowLoop();
}

// The loop runs on the persistent player, and would outlive a scene that is left in mid-cast.
void RodSounds::OnDisable() {
    StopThrowLoop();
}

void RodSounds::StopThrowLoop() {
    landedOnWater = false;
    if (std::exchange(throwLoopRuns, false) && SoundManager::Instance) {
        SoundManager::Instance->StopSoundLooped(throwLoop);
    }
}

}  // namespace brinvale
