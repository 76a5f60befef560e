/*
 * Copies an item from the effects table and plays its clip on the object's own source.
 * SetSoundItem must come first, as the play calls use the item stored last.
 */
#include "foundations/sound/audio_source_control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "foundations/sound/audiosource_manager.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {
namespace {

AudioSource& OwnSource(SceneObject& object) {
    AudioSource* source = object.Find<AudioSource>();
    return source ? *source : object.Add<AudioSource>();
}

}  // namespace

AudioSourceControl::AudioSourceControl() : source(OwnSource(Object())) {}

void AudioSourceControl::SetSoundItem(SfxKeys soundKey) {
    if (!SoundManager::Instance) return;
    const AudiosourceManager& effects = SoundManager::Instance->Sources();
    soundItem = effects.GetSoundItem(soundKey);
    // The table's item points to a pooled source that other keys may share; GapLoop plays on the
    // item's source, so it must be this one.
    soundItem.source = source;
    source.volume = soundItem.volume;
    if (!source.output) source.output = effects.Output();
}

void AudioSourceControl::PlayOnce() {
    source.PlayOnce(soundItem.gameSound);
}

void AudioSourceControl::PlayNormalLoop() {
    source.PlayLoop(soundItem.gameSound);
}

void AudioSourceControl::StopNormalLoop() {
    source.Stop();
}

void AudioSourceControl::PlayLoopWithGap(float delay) {
    // The routine gets its own copy of the item, so a later SetSoundItem does not change a running
    // loop.
    if (!gapLoop.IsRunning()) gapLoop = StartRoutine(GapLoop(soundItem, delay));
}

void AudioSourceControl::StopLoopWithGap() {
    // Ends the repeats without stopping the source, so a clip already started plays on.
    gapLoop.Stop();
}

void ChangeGOAudioSourceMixer::SetMixer() {
    const SceneObject* object = GetEngine().scenes.FindActive(config.objectName);
    if (AudioSource* source = object ? object->Find<AudioSource>() : nullptr) {
        source->output = config.mixerGroup;
    }
}

}  // namespace brinvale
