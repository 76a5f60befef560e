#pragma once

#include "engine/device/audio_output.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace brinvale {

/// Sound through SDL2_mixer. With no audio device it takes every call and stays silent.
class Loudspeaker : public AudioOutput {
public:
    enum class Mode { Audible, Silent };

    explicit Loudspeaker(Mode mode);
    ~Loudspeaker() override;

    Voice Play(std::string_view name, const WavReader& readWav, float gain, bool loop) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;
    void SetPaused(bool paused);

private:
    Mix_Chunk* Decoded(std::string_view name, const WavReader& readWav);
    /// -1 once another voice has taken the channel over.
    int ChannelOf(Voice voice) const;

    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>, std::less<>> clips;
    /// The latest voice of each channel; empty without a device.
    std::vector<Voice> voices;
    Voice lastVoice = 0;
};

}  // namespace brinvale
