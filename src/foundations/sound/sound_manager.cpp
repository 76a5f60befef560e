/*
 * Passes play and stop requests on to the source manager, and turns switches and pop-up events
 * into mixer volumes in decibels. One instance registers itself on creation, and the free function
 * at the end reaches it from anywhere. The pop-up ramp is a routine that runs across frames and
 * writes a parameter the switches leave alone.
 */
#include "foundations/sound/sound_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/scene_object.h"
#include "foundations/sound/audiosource_manager.h"

namespace brinvale {
namespace {

constexpr float duckedDecibels = -10;
constexpr float rampSeconds = 0.5f;

float Switched(bool on) {
    return on ? 0 : AudioMixer::muted;
}

}  // namespace

void SoundManager::OnCreate() {
    // A doomed instance does not count, so a new object can take its place after DestroyOnReload.
    if (Instance && !Instance->Object().IsDoomed()) {
        Object().Destroy();
        return;
    }
    Instance = this;
    Object().KeepAcrossScenes();
}

void SoundManager::PlaySound(SfxKeys soundKey) {
    config.sourceManager.PlaySound(soundKey);
}

void SoundManager::PlaySoundLooped(SfxKeys soundKey) {
    config.sourceManager.PlaySoundLooped(soundKey);
}

void SoundManager::PlaySoundLooped(SfxKeys soundKey, float gapDelay) {
    config.sourceManager.PlaySoundLooped(soundKey, gapDelay);
}

void SoundManager::StopSoundLooped(SfxKeys soundKey) {
    config.sourceManager.StopLoopedSound(soundKey);
}

void SoundManager::OnPopUpOpened() {
    StartRoutine(RampAmbience(0, duckedDecibels));
}

void SoundManager::OnPopUpClosed() {
    StartRoutine(RampAmbience(duckedDecibels, 0));
}

void SoundManager::ToggleMusicVolume(bool enable) {
    config.master.SetVolume(mixer_volumes::music, Switched(enable));
}

void SoundManager::ToggleSfxVolume(bool enable) {
    config.master.SetVolume(mixer_volumes::effects, Switched(enable));
    // The ambience is muted through its own switch parameter; with the ramp's level here, the next
    // closing pop-up would turn it back on.
    config.master.SetVolume(mixer_volumes::ambienceSwitch, Switched(enable));
}

void SoundManager::DestroyOnReload() {
    Object().Destroy();
}

Routine SoundManager::RampAmbience(float from, float to) {
    const float start = Now();
    for (float step = 0; step < 1;) {
        step = (Now() - start) / rampSeconds;
        // The volume is written before the loop tests the step, so the last pass is one with a
        // step of at least 1. At 0.25 s after opening the step is 0.5 and the level -5 dB.
        config.master.SetVolume(mixer_volumes::ambienceLevel, Lerp(from, to, step));
        co_await NextFrame();
    }
}

void PlaySfx(SfxKeys key) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(key);
}

}  // namespace brinvale
