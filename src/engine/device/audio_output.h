#pragma once

#include <string_view>

namespace brinvale {

/// The loudspeaker: plays WAV files as numbered voices.
class AudioOutput {
public:
    using Voice = int;

    virtual ~AudioOutput() = default;
    /// `name` identifies the clip, so that it is decoded only once.
    virtual Voice Play(std::string_view name, std::string_view wav, float gain, bool loop) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace brinvale
