/*
 * Turns a score row into sound. The notes are parsed into steps of pitches, then the whole pattern
 * is played as often as the row asks. Each pitch is rendered by the row's voice, with chance
 * variations in time, tuning and loudness, and added to the clip.
 */
#include "bake/sounds/score.h"

#include <cmath>

namespace brinvale::bake {
namespace {

/// Reads a note name such as A4 or F#5, or a number of hertz.
float ParsePitch(std::string_view text) {
    // A letter's index is its distance from C in semitones; the spaces stand for the black keys,
    // so there is none between E and F.
    constexpr std::string_view scale = "C D EF G A B";
    const size_t letter = scale.find(text.at(0));
    if (letter == std::string_view::npos) return ParseNumber(text);
    const bool sharp = text.at(1) == '#';
    const float octave = ParseNumber(text.substr(sharp ? 2 : 1));
    // F#5 gives 5 + 1 - 9 + 12 = 9 semitones above A4, about 740 Hz. The sum is made a float
    // before 9 is taken off, as an unsigned one would wrap for notes below A.
    const float semitonesAboveA4 = float(letter + sharp) - 9 + 12 * (octave - 4);
    return 440 * std::exp2(semitonesAboveA4 / 12);
}

/// The pitches that sound at each step; none in a rest.
std::vector<std::vector<float>> ParseSteps(const std::string& notes) {
    std::vector<std::vector<float>> steps;
    for (const std::string& word : Split(notes, ' ')) {
        if (word == "|") continue;
        // "A4+C5 . | E4" makes three steps, of two, no and one pitch. A bar line is skipped before
        // a step is added and takes no time; a dot is skipped after it and leaves an empty one.
        auto& chord = steps.emplace_back();
        if (word == ".") continue;
        for (const std::string& pitch : Split(word, '+')) chord.push_back(ParsePitch(pitch));
    }
    return steps;
}

void Mix(const Samples& sound, size_t start, float gain, Samples& clip) {
    // The clip only ever grows, and new room is silent, so lines may start anywhere and overlap.
    if (clip.size() < start + sound.size()) clip.resize(start + sound.size());
    for (size_t i = 0; i < sound.size(); ++i) clip[start + i] += sound[i] * gain;
}

}  // namespace

void PlayLine(const Row& line, const Voices& voices, Random& random, Samples& clip) {
    constexpr float strumSeconds = 0.011f;
    const auto voice = voices.find(line.Text("voice"));
    if (voice == voices.end()) line.Fail("there is no voice " + line.Text("voice"));

    const auto steps = ParseSteps(line.Text("notes"));
    const size_t stepCount = steps.size() * size_t(line.Number("times"));
    const float scatter = line.Number("scatter");
    for (size_t step = 0; step < stepCount; ++step) {
        const float late = scatter * random.Next();
        // With `scatter` at 0 the timing is exact: start 0.5 and step 0.25 put step 3 at 1.25
        // seconds.
        float time = line.Number("start") + (float(step) + late) * line.Number("step");
        for (float hertz : steps[step % steps.size()]) {
            // A scatter of 0.1 detunes by up to a twentieth of an octave, 0.6 of a semitone,
            // either way.
            const Note note{.hertz = hertz * std::exp2(scatter * random.Range(-0.5f, 0.5f)),
                            .glide = line.Number("glide"),
                            .seconds = line.Number("length")};
            const float gain = line.Number("gain") * (1 - 0.7f * scatter * random.Next());
            Mix(voice->second.Play(note, random), SampleCount(time), gain, clip);
            // Each further pitch of a chord enters 11 ms later, like strummed strings.
            time += strumSeconds;
        }
    }
}

}  // namespace brinvale::bake
