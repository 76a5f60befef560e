/*
 * Renders a note in three stages. A curve first fixes the pitch, and so the length, for every
 * sample; overtones or filtered noise then follow that curve; one envelope finally shapes their
 * sum. Pitch is measured in turns a sample, so that it can be added straight to a phase.
 */
#include "bake/sounds/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brinvale::bake {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// Nothing is made above this pitch, in turns a sample: it would be shrill, or alias.
constexpr float highestPitch = 12000.f / sampleRate;

/// What a level is multiplied by at each sample to fall by e^decay over `count` samples.
double DecayStep(float decay, size_t count) {
    // Taken `count` times, the step multiplies up to e^-decay: a decay of 3 ends near 0.05.
    // Doubles keep rounding small over so many multiplications.
    return std::exp(-double(decay) / double(count));
}

}  // namespace

Voice::Voice(const Row& row)
    : attack(row.Number("attack")),
      decay(row.Number("decay")),
      vibratoHertz(row.Number("vibrato_hz")),
      vibratoDepth(row.Number("vibrato")),
      noiseWidth(row.Number("noise")) {
    // The attack is a share of the note's length; at 0 the envelope's rise would have no width.
    if (attack <= 0 || attack >= 1) row.Fail("the attack must lie between 0 and 1");
    // A noise voice leaves `overtones` empty, so Play adds nothing but noise.
    if (noiseWidth > 0) return;
    for (const std::string& overtone : Split(row.Text("overtones"), ' ')) {
        const auto fields = Split(overtone, ':');
        if (fields.size() != 3) row.Fail("an overtone is ratio:gain:decay, not " + overtone);
        // "2:0.5:4" sounds at twice the note's pitch, starts at half gain and falls by e^4 over
        // the note.
        overtones.push_back(
            {ParseNumber(fields[0]), ParseNumber(fields[1]), ParseNumber(fields[2])});
    }
}

Samples Voice::Play(const Note& note, Random& random) const {
    const std::vector<float> pitch = PitchCurve(note);
    Samples samples(pitch.size());
    if (noiseWidth > 0) AddNoise(pitch, random, samples);
    for (const Overtone& overtone : overtones) AddOvertone(overtone, pitch, samples);
    ApplyEnvelope(samples);
    return samples;
}

std::vector<float> Voice::PitchCurve(const Note& note) const {
    std::vector<float> pitch(SampleCount(note.seconds));
    // Each sample multiplies the pitch by the same factor, an even glide to the ear. A glide of
    // 0.5 takes 440 Hz to 220 by the end, and 1 holds it steady. `glide` must be above 0 for the
    // logarithm.
    const double step = DecayStep(-std::log(note.glide), pitch.size());
    double turns = note.hertz / sampleRate;
    for (size_t i = 0; i < pitch.size(); ++i, turns *= step) {
        const float vibrato = std::sin(2 * pi * vibratoHertz * float(i) / sampleRate);
        pitch[i] = float(turns) * (1 + vibratoDepth * vibrato);
    }
    return pitch;
}

void Voice::AddOvertone(const Overtone& overtone, const std::vector<float>& pitch,
                        Samples& samples) const {
    // An overtone is dropped whole if it goes too high at any moment, so it can't cut out in the
    // middle: at 2000 Hz a ratio of 7 is left out, while 5 sounds.
    if (std::ranges::max(pitch) * overtone.ratio > highestPitch) return;
    const double step = DecayStep(overtone.decay, samples.size());
    double level = overtone.gain;
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i, level *= step) {
        samples[i] += float(level) * std::sin(2 * pi * float(phase));
        // Adding up the pitch keeps the wave unbroken while it glides. One subtraction is enough
        // to wrap, since the check above keeps each step to about 0.27 turns at most.
        phase += pitch[i] * overtone.ratio;
        if (phase >= 1) phase -= 1;
    }
}

void Voice::AddNoise(const std::vector<float>& pitch, Random& random, Samples& samples) const {
    // A state-variable band-pass, which stays stable while its centre sweeps. A second, one-pole
    // low-pass takes the hiss off its upper slope.
    float band = 0;
    float low = 0;
    float softened = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The limit keeps the tangent well away from half a turn per two samples of pi, where it
        // would shoot up.
        const float tuning = std::tan(pi * std::min(pitch[i], highestPitch));
        // The filter's output depends on itself within the same sample, so the equation is solved
        // for `high` directly; `band` and `low` carry the state on to the next sample.
        const float high = (random.Range(-1, 1) - (noiseWidth + tuning) * band - low) /
                           (1 + tuning * (noiseWidth + tuning));
        const float passed = band + tuning * high;
        band = passed + tuning * high;
        low += 2 * tuning * passed;
        softened += (passed - softened) * 4 * tuning / (1 + 4 * tuning);
        // Equally loud at any centre and width.
        samples[i] += softened * std::sqrt(noiseWidth / tuning);
    }
}

void Voice::ApplyEnvelope(Samples& samples) const {
    const double step = DecayStep(decay, samples.size());
    // With an attack of 0.1 the note rises over its first tenth and fades over its last quarter;
    // an attack above 0.25 lengthens the fade to match.
    const float release = std::max(attack, 0.25f);
    double level = 1;
    for (size_t i = 0; i < samples.size(); ++i, level *= step) {
        const float progress = float(i) / float(samples.size());
        samples[i] *= float(level) * glm::smoothstep(0.f, attack, progress) *
                      glm::smoothstep(0.f, release, 1 - progress);
    }
}

}  // namespace brinvale::bake
