#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/device/audio_output.h"

#include <vector>

namespace brinvale {

/// Plays one loop and any number of one-shots, and falls silent when it is disabled. What is
/// playing follows from clip lengths and real time, so a game without a loudspeaker plays the same.
/// An empty clip plays nothing.
class AudioSource : public Component {
public:
    struct Config {
        float volume = 1;
        Handle<const AudioMixerGroup> output;
    };
    AudioSource() : AudioSource(Config()) {}
    explicit AudioSource(Config config) : volume(config.volume), output(config.output) {}

    void PlayOnce(const AudioClipPtr& clip);
    /// Replaces the running loop.
    void PlayLoop(const AudioClipPtr& clip);
    /// Ends the loop and every one-shot.
    void Stop();
    bool IsPlaying() const;

    /// From 0 to 1. Like the output, it also applies to what is already playing.
    float volume;
    Handle<const AudioMixerGroup> output;

private:
    struct Playing {
        AudioOutput::Voice voice;
        double end;
    };

    void OnAfterUpdate() override;
    void OnDisable() override { Stop(); }

    void Start(const AudioClipPtr& clip, bool loop);
    void ApplyGain();

    std::vector<Playing> playing;
    float gain = 0;
};

}  // namespace brinvale
