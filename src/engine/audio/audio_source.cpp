/*
 * Starts voices on the audio device and notes for each the real time at which it ends, so that
 * whether a sound is playing is told from the clock and not asked of the device. The after-update
 * step drops the voices that have run out and passes on a changed gain. A loop has an end of
 * infinity, which keeps it listed until it is stopped or replaced.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/engine.h"

#include <limits>

namespace brinvale {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();

}  // namespace

void AudioSource::PlayOnce(const AudioClipPtr& clip) {
    Start(clip, false);
}

void AudioSource::PlayLoop(const AudioClipPtr& clip) {
    // There is at most one loop in the list, so the first match is the one. It ends even if the
    // new clip is empty, as Start checks that only later.
    if (const auto loop = std::ranges::find(playing, never, &Playing::end); loop != playing.end()) {
        GetEngine().device.audio.Stop(loop->voice);
        playing.erase(loop);
    }
    Start(clip, true);
}

void AudioSource::Stop() {
    for (const Playing& sound : playing) GetEngine().device.audio.Stop(sound.voice);
    playing.clear();
}

bool AudioSource::IsPlaying() const {
    const double now = GetEngine().clock.RealNow();
    return std::ranges::any_of(playing, [now](const Playing& sound) { return sound.end > now; });
}

void AudioSource::OnAfterUpdate() {
    const double now = GetEngine().clock.RealNow();
    std::erase_if(playing, [now](const Playing& sound) { return sound.end <= now; });
    ApplyGain();
}

void AudioSource::Start(const AudioClipPtr& clip, bool loop) {
    if (!clip || !IsActiveAndEnabled()) return;
    // The new voice begins with the stored gain, so a volume changed since the last after-update
    // step must be taken in first.
    ApplyGain();
    const Resources& resources = GetEngine().resources;
    const auto readWav = [&resources, &name = clip->name] {
        return resources.Read(name).value_or(std::string());
    };
    playing.push_back({GetEngine().device.audio.Play(clip->name, readWav, gain, loop),
                       loop ? never : GetEngine().clock.RealNow() + clip->length});
}

void AudioSource::ApplyGain() {
    const float wanted = Clamp01(volume) * (output ? output->Gain() : 1);
    // The exchange stores the new gain and yields the old one, so the device is called only on a
    // change.
    if (std::exchange(gain, wanted) == wanted) return;
    for (const Playing& sound : playing) GetEngine().device.audio.SetGain(sound.voice, gain);
}

}  // namespace brinvale
