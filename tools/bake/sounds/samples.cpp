/*
 * Shapes whole buffers of sound in place and encodes them as a WAV file. The reverb runs several
 * echo trains side by side on the dry sound, smears their sum through a chain of diffusers and
 * mixes it back in. EncodeWav doesn't clamp, so it relies on samples that Normalise has brought
 * within full scale.
 */
#include "bake/sounds/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace brinvale::bake {
namespace {

/// Adds to `echoes` a train of repeats of `direct`, each softer and duller than the last.
void AddEchoTrain(const Samples& direct, size_t delay, Samples& echoes) {
    constexpr float feedback = 0.8f;
    constexpr float damping = 0.35f;
    // A ring buffer: each slot is read `delay` samples after it was written, then overwritten. The
    // first echo of a 1129-sample train comes after about 26 ms.
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0; i < direct.size(); ++i) {
        float& slot = line[i % delay];
        echoes[i] += slot;
        // A one-pole low-pass inside the loop, so every round loses more treble. Steady sound
        // returns at full strength, then 0.8, then 0.64; `feedback` must stay below 1 for the
        // train to die away.
        dulled = std::lerp(slot, dulled, damping);
        slot = direct[i] + dulled * feedback;
    }
}

/// Smears echoes in time without colouring them.
void Diffuse(Samples& samples, size_t delay) {
    constexpr float feedback = 0.6f;
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        // An all-pass filter: the same factor must be used here and in the next line for all
        // pitches to pass equally. A single 1 comes out as -0.6, then 0.64, then 0.384, one delay
        // apart.
        const float fed = samples[i] + slot * feedback;
        samples[i] = slot - fed * feedback;
        slot = fed;
    }
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
}

}  // namespace

void AddReverb(Samples& samples, float amount) {
    if (amount == 0) return;
    // Prime lengths, so that the echoes never pile up into a pitch.
    constexpr size_t trainDelays[] = {1129, 1249, 1381, 1499, 1627, 1777};
    // A separate buffer, so that each train hears the dry sound and not the echoes of the trains
    // before it.
    Samples echoes(samples.size());
    for (size_t delay : trainDelays) AddEchoTrain(samples, delay, echoes);
    for (size_t delay : {557, 349, 127}) Diffuse(echoes, delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] += echoes[i] * amount / float(std::size(trainDelays));
    }
}

void CutRumble(Samples& samples) {
    constexpr float follow = 0.005f;  // about 35 Hz
    float rumble = 0;
    for (float& sample : samples) {
        // A slow average that moves 0.5% of the way to each sample. It settles on a constant
        // offset within a few hundred samples, and subtracting it leaves the faster sound.
        rumble += (sample - rumble) * follow;
        sample -= rumble;
    }
}

void FoldIntoLoop(Samples& samples, size_t period) {
    // The modulo wraps a tail longer than the period more than once: with a period of 4, samples 4
    // and 8 both land on 0. `period` must not be 0. The resize pads a mix that is shorter.
    for (size_t i = period; i < samples.size(); ++i) samples[i % period] += samples[i];
    samples.resize(period);
}

void FadeIn(Samples& samples, size_t length) {
    for (size_t i = 0; i < length; ++i) samples.at(i) *= float(i) / float(length);
}

void FadeOut(Samples& samples, size_t length) {
    // The mirror image of FadeIn: the very last sample is multiplied by 0. `at` throws if the fade
    // is longer than the sound.
    for (size_t i = 0; i < length; ++i) {
        samples.at(samples.size() - 1 - i) *= float(i) / float(length);
    }
}

void Normalise(Samples& samples, float peakDecibels) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw std::runtime_error("the clip is silent");
    // For a level of -6 and a peak of 0.25 the target is about 0.5, so the gain is about 2.
    const float gain = std::pow(10.f, peakDecibels / 20) / peak;
    for (float& sample : samples) sample *= gain;
}

std::string EncodeWav(const Samples& samples) {
    constexpr int sampleSize = 2;
    const auto dataSize = uint32_t(samples.size() * sampleSize);
    std::string bytes = "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of format block, 8 of data
    // header, then the data.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of the format block
    AppendLittleEndian(bytes, 1, 2);   // plain samples
    AppendLittleEndian(bytes, 1, 2);   // channels
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * sampleSize, 4);
    AppendLittleEndian(bytes, sampleSize, 2);
    AppendLittleEndian(bytes, sampleSize * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (float sample : samples) {
        // Full scale becomes 32767 or -32767. The cast wraps negative values so that their low two
        // bytes are the two's complement the format wants: -1 is written as FF FF.
        AppendLittleEndian(bytes, uint32_t(std::lround(sample * INT16_MAX)), sampleSize);
    }
    return bytes;
}

}  // namespace brinvale::bake
