#pragma once

#include "engine/audio/audio_source.h"

#include <vector>

namespace brinvale {

/// Plays ambient clips at random volumes with random pauses, never the same one twice in a row.
class RandomSoundPlayer : public Component {
public:
    struct Config {
        AudioSource& source;
        std::vector<AudioClipPtr> clips;
        float maxVolume = 1;
        float minVolume = 1;
        float minWaitingTime = 0;
        float maxWaitingTime = 0;
    };
    explicit RandomSoundPlayer(Config config);

private:
    void OnCreate() override { SetRandomParameters(); }
    void OnUpdate() override;
    void SetRandomParameters();

    Config config;
    float nextClipTimer = 0;
    int currentClipIndex = 0;
};

}  // namespace brinvale
