/*
 * Plays sounds on SDL2_mixer channels and hands out voice numbers that outlive them. Play decodes
 * a clip on its first use, takes a free channel and notes the voice in that channel's slot;
 * SetGain and Stop search the slots, so a voice whose channel has been taken over is ignored.
 * Without a device there are no slots, and nothing reaches the mixer.
 */
#include "platform/audio/loudspeaker.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace brinvale {
namespace {

constexpr int channelCount = 64;

bool OpenDevice() {
    // ALSA prints a page of complaints about a machine without a sound card.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    constexpr int rate = 44100, speakers = 2, bufferSamples = 1024;
    const bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(rate, MIX_DEFAULT_FORMAT, speakers, bufferSamples, nullptr, 0) == 0;
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return opened;
}

int MixerVolume(float gain) {
    // Gain 1 is the mixer's full 128, so 0.5 gives 64.
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

}  // namespace

Loudspeaker::Loudspeaker(Mode mode) {
    if (mode == Mode::Silent) return;
    if (OpenDevice()) {
        voices.resize(Mix_AllocateChannels(channelCount));
    } else {
        LogWarning("Playing without sound: {}", SDL_GetError());
    }
}

Loudspeaker::~Loudspeaker() {
    // Chunks must be freed while the mixer is still open.
    clips.clear();
    if (!voices.empty()) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice Loudspeaker::Play(std::string_view name, const WavReader& readWav, float gain,
                                     bool loop) {
    const Voice voice = ++lastVoice;
    if (voices.empty()) return voice;

    Mix_Chunk* clip = Decoded(name, readWav);
    const int channel = Mix_GroupAvailable(-1);
    // With no clip or no free channel the sound is dropped, and the voice returned is one that
    // ChannelOf will not find.
    if (clip && channel >= 0) {
        voices[channel] = voice;
        Mix_Volume(channel, MixerVolume(gain));
        Mix_PlayChannel(channel, clip, loop ? -1 : 0);
    }
    return voice;
}

void Loudspeaker::SetGain(Voice voice, float gain) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

void Loudspeaker::Stop(Voice voice) {
    constexpr int fadeMilliseconds = 50;  // A cut in mid-wave would click.
    if (const int channel = ChannelOf(voice); channel >= 0) {
        // The fade passes over a channel at volume 0 and returns 0, so without the halt a muted
        // loop would play on.
        if (Mix_FadeOutChannel(channel, fadeMilliseconds) == 0) Mix_HaltChannel(channel);
    }
}

void Loudspeaker::SetPaused(bool paused) {
    if (!voices.empty()) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

Mix_Chunk* Loudspeaker::Decoded(std::string_view name, const WavReader& readWav) {
    if (const auto known = clips.find(name); known != clips.end()) return known->second.get();

    const std::string wav = readWav();
    // SDL reads straight from wav, which therefore has to live until the clip is loaded.
    SDL_RWops* file = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // A failed decoding is stored too, as null, so each name is read and its error logged only
    // once.
    const auto added = clips.try_emplace(std::string(name), Mix_LoadWAV_RW(file, 1), Mix_FreeChunk);
    Mix_Chunk* clip = added.first->second.get();
    if (!clip) LogError("Cannot decode the sound {}: {}", name, Mix_GetError());
    return clip;
}

int Loudspeaker::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices, voice);
    return found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
}

}  // namespace brinvale
