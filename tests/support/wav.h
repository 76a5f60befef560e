/*
 * Builds a silent WAV file in memory, with one byte for each sample.
 */
#pragma once

#include <string>

namespace brinvale {

/// A WAV file of 8-bit mono silence.
inline std::string SilentWav(float seconds) {
    constexpr int rate = 8000;
    const int samples = static_cast<int>(seconds * rate);
    const auto number = [](int value, int bytes) {
        std::string digits;
        // Lowest byte first: 8000 in two bytes gives 0x40, 0x1F.
        for (int i = 0; i < bytes; ++i) digits += static_cast<char>(value >> (8 * i));
        return digits;
    };
    const std::string format = number(1, 2) + number(1, 2) + number(rate, 4) + number(rate, 4) +
                               number(1, 2) + number(8, 2);
    // The samples are unsigned, so silence is 0x80, not zero.
    return "RIFF" + number(36 + samples, 4) + "WAVEfmt " + number(16, 4) + format + "data" +
           number(samples, 4) + std::string(samples, '\x80');
}

}  // namespace brinvale
