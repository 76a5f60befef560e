/*
 * Builds the table on creation and gives each item a source of its volume, shared by items of
 * equal volume. One-shots look for an idle source, while plain loops use the item's own.
 */
#include "foundations/sound/audiosource_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"

namespace brinvale {

void AudiosourceManager::OnCreate() {
    for (SoundItem item : config.soundsArray) {
        item.source = SourceOfVolume(item.volume, Take::Any);
        // A repeated key keeps its first item, since emplace does not overwrite.
        soundList.emplace(item.soundKey, item);
    }
}

void AudiosourceManager::PlaySound(SfxKeys key) {
    const SoundItem item = GetSoundItem(key);
    if (item.gameSound) SourceOfVolume(item.volume, Take::Idle).PlayOnce(item.gameSound);
}

void AudiosourceManager::PlaySoundLooped(SfxKeys key) {
    const SoundItem item = GetSoundItem(key);
    if (item.source && !item.source->IsPlaying()) item.source->PlayLoop(item.gameSound);
}

void AudiosourceManager::PlaySoundLooped(SfxKeys key, float gapDelay) {
    // A loop whose handle is overwritten could never be stopped.
    gapLoops[key].Stop();
    // For an unknown key the item has no clip, and GapLoop ends at once.
    gapLoops[key] = StartRoutine(GapLoop(GetSoundItem(key), gapDelay));
}

void AudiosourceManager::StopLoopedSound(SfxKeys key) {
    if (const SoundItem item = GetSoundItem(key); item.source) item.source->Stop();
    gapLoops[key].Stop();
}

SoundItem AudiosourceManager::GetSoundItem(SfxKeys key) const {
    const auto found = soundList.find(key);
    return found == soundList.end() ? SoundItem() : found->second;
}

AudioSource& AudiosourceManager::SourceOfVolume(float volume, Take take) {
    for (AudioSource* source : sources) {
        // Exact comparison works because sources are created with the items' own volumes. Volumes
        // 0.5, 0.5 and 1 start with two sources; a one-shot that finds its match busy adds a
        // third.
        if (source->volume == volume && (take == Take::Any || !source->IsPlaying())) return *source;
    }
    return *sources.emplace_back(
        &Object().Add<AudioSource>({.volume = volume, .output = Output()}));
}

}  // namespace brinvale
