#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brinvale {

/// The loudspeaker: plays WAV files as numbered voices.
class AudioOutput {
public:
    using Voice = int;

    virtual ~AudioOutput() = default;
    /// `name` identifies the clip, so that it is read and decoded only once; `readWav` gives its
    /// file when it is needed.
    using WavReader = std::function<std::string()>;
    virtual Voice Play(std::string_view name, const WavReader& readWav, float gain, bool loop) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace brinvale
