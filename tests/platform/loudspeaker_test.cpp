/*
 * Plays clips through SDL_mixer and checks that handles to voices stay harmless once their voice
 * has ended or when no audio device opens. SDL's driver is chosen through an environment variable,
 * which must be set before the Loudspeaker is built.
 */
#include "platform/audio/loudspeaker.h"

#include "support/wav.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

namespace brinvale {
namespace {

AudioOutput::WavReader Reads(std::string wav) {
    return [wav = std::move(wav)] { return wav; };
}

/// A clip already decoded, or one that no device will play, needs no file.
std::string MustNotRead() {
    ADD_FAILURE() << "the sound's file was read again";
    return {};
}

TEST(Loudspeaker, AVoiceThatHasEndedCannotTouchItsSuccessor) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Loudspeaker speaker(Loudspeaker::Mode::Audible);
    const auto first = speaker.Play("hum", Reads(SilentWav(1)), 1, true);
    // Ending the hum behind the speaker's back frees channel 0, which the second hum then takes
    // over.
    Mix_HaltChannel(0);
    const auto second = speaker.Play("hum", MustNotRead, 0.5f, true);

    speaker.SetGain(first, 0);
    speaker.Stop(first);
    // A volume of -1 only asks for the current one. Had the old handle still worked, it would be 0
    // instead of half.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(Mix_Playing(0) && Mix_FadingChannel(0) == MIX_NO_FADING);
    speaker.Stop(second);
    EXPECT_TRUE(Mix_FadingChannel(0) == MIX_FADING_OUT || !Mix_Playing(0));
}

TEST(Loudspeaker, TakesEveryCallWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Loudspeaker speaker(Loudspeaker::Mode::Audible);
    const auto voice = speaker.Play("hum", MustNotRead, 1, true);
    speaker.SetGain(voice, 0.5f);
    speaker.SetPaused(true);
    speaker.Stop(voice);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace brinvale
