#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brinvale::bake {

constexpr int sampleRate = 44100;

/// One channel of sound; full scale is -1 to 1.
using Samples = std::vector<float>;

inline size_t SampleCount(float seconds) {
    return size_t(double(seconds) * sampleRate + 0.5);
}

/// Adds the echoes of a small hall, at `amount` of the direct sound. The length stays.
void AddReverb(Samples& samples, float amount);

/// Removes any offset and the rumble that no small speaker plays.
void CutRumble(Samples& samples);

/// Shortens to `period` samples, mixing what rings on past the end into the start.
void FoldIntoLoop(Samples& samples, size_t period);

void FadeIn(Samples& samples, size_t length);
void FadeOut(Samples& samples, size_t length);

/// Scales the loudest sample to the given level below full scale. Throws on silence.
void Normalise(Samples& samples, float peakDecibels);

/// A 16-bit mono WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace brinvale::bake
