#pragma once

#include "engine/core/component.h"
#include "foundations/sound/sound_item.h"

#include <string>

namespace brinvale {

class AudioMixerGroup;

/// Plays one effect on its object's own source, which it adds if there is none, so that the sound
/// can be stopped without cutting others. Silent when there is no sound player.
class AudioSourceControl : public Component {
public:
    AudioSourceControl();

    /// A source without an output joins the effects, so that their switch silences it too.
    void SetSoundItem(SfxKeys soundKey);
    void PlayOnce();
    void PlayNormalLoop();
    void StopNormalLoop();
    /// Does nothing while such a loop runs.
    void PlayLoopWithGap(float delay);
    void StopLoopWithGap();

    AudioSource& source;

private:
    SoundItem soundItem;
    RoutineHandle gapLoop;
};

/// Routes the source of a named object, in any loaded scene, to a mixer group.
class ChangeGOAudioSourceMixer : public Component {
public:
    struct Config {
        std::string objectName;
        Handle<const AudioMixerGroup> mixerGroup;
    };
    explicit ChangeGOAudioSourceMixer(Config config) : config(std::move(config)) {}

    void SetMixer();

private:
    Config config;
};

}  // namespace brinvale
