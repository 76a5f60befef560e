/*
 * Counts down each frame, then picks a clip, sets its volume and the next wait, and plays it.
 */
#include "foundations/sound/random_sound_player.h"

#include "engine/maths/random.h"

namespace brinvale {

RandomSoundPlayer::RandomSoundPlayer(Config config) : config(std::move(config)) {
    // Later code reads each chosen clip's length without a null check.
    std::erase(this->config.clips, nullptr);
}

void RandomSoundPlayer::OnUpdate() {
    nextClipTimer -= DeltaTime();
    const int count = static_cast<int>(config.clips.size());
    if (nextClipTimer > 0 || count == 0) return;

    // With three clips and index 2, a step of 1 gives 0 and a step of 2 gives 1.
    if (count > 1) currentClipIndex = (currentClipIndex + Random().Range(1, count)) % count;
    SetRandomParameters();
    config.source.PlayOnce(config.clips[currentClipIndex]);
}

void RandomSoundPlayer::SetRandomParameters() {
    if (config.clips.empty()) return;
    nextClipTimer = Random().Range(config.minWaitingTime, config.maxWaitingTime) +
                    config.clips[currentClipIndex]->length;
    config.source.volume = Random().Range(config.minVolume, config.maxVolume);
}

}  // namespace brinvale
