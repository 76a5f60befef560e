#pragma once

#include "engine/core/component.h"
#include "foundations/sound/sound_item.h"

#include <map>
#include <vector>

namespace brinvale {

class AudioMixerGroup;

/// The table of sound effects, and a pool of sources that grows as one-shots of one volume overlap.
/// A key without an item plays nothing.
class AudiosourceManager : public Component {
public:
    struct Config {
        const AudioMixerGroup& audioMixerGroup;
        std::vector<SoundItem> soundsArray;
    };
    explicit AudiosourceManager(Config config) : config(std::move(config)) {}

    void PlaySound(SfxKeys key);
    /// Does nothing while the key's own source, the first of its volume, is busy.
    void PlaySoundLooped(SfxKeys key);
    void PlaySoundLooped(SfxKeys key, float gapDelay);
    /// Also cuts the one-shots on the key's own source.
    void StopLoopedSound(SfxKeys key);

    SoundItem GetSoundItem(SfxKeys key) const;
    const AudioMixerGroup& Output() const { return config.audioMixerGroup; }

private:
    enum class Take { Any, Idle };

    void OnCreate() override;
    AudioSource& SourceOfVolume(float volume, Take take);

    Config config;
    std::map<SfxKeys, SoundItem> soundList;
    std::vector<AudioSource*> sources;
    std::map<SfxKeys, RoutineHandle> gapLoops;
};

}  // namespace brinvale
