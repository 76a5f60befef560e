#pragma once

#include <vector>

#include "bake/common/noise.h"
#include "bake/common/table.h"
#include "bake/sounds/samples.h"

namespace brinvale::bake {

struct Note {
    float hertz;
    float glide;  ///< The pitch at the end, as a multiple of the pitch at the start.
    float seconds;
};

/// An instrument: overtones or a band of noise under one envelope. A row of voices.tsv.
class Voice {
public:
    explicit Voice(const Row& row);

    /// Starts and ends at silence.
    Samples Play(const Note& note, Random& random) const;

private:
    struct Overtone {
        float ratio;
        float gain;
        float decay;
    };

    std::vector<float> PitchCurve(const Note& note) const;
    void AddOvertone(const Overtone& overtone, const std::vector<float>& pitch,
                     Samples& samples) const;
    void AddNoise(const std::vector<float>& pitch, Random& random, Samples& samples) const;
    void ApplyEnvelope(Samples& samples) const;

    float attack;
    float decay;
    float vibratoHertz;
    float vibratoDepth;
    float noiseWidth;
    std::vector<Overtone> overtones;
};

}  // namespace brinvale::bake
