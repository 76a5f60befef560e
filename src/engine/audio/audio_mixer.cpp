/*
 * Keeps the groups in a deque, so that references handed out stay valid as more are added, and
 * sets every group that shares a parameter name.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace brinvale {

const AudioMixerGroup& AudioMixer::AddGroup(std::string parameter, const AudioMixerGroup* parent) {
    return groups.emplace_back(std::move(parameter), parent);
}

void AudioMixer::SetVolume(std::string_view parameter, float decibels) {
    for (AudioMixerGroup& group : groups) {
        if (group.parameter != parameter) continue;
        // Twenty decibels are a factor of ten in amplitude: -20 gives 0.1, and -6 about 0.5.
        group.gain = decibels <= muted ? 0 : std::pow(10.0f, decibels / 20);
    }
}

}  // namespace brinvale
