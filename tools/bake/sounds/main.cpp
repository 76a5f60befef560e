/*
 * Bakes tables of clips, scores and voices into one WAV file per clip. Names are checked against
 * each other and against the game's keys before the first file is written. Each clip then goes
 * through a fixed chain: its score lines are mixed, given reverb, filtered, trimmed to length,
 * scaled to their peak and encoded.
 */
#include <algorithm>
#include <stdexcept>

#include "bake/common/files.h"
#include "bake/common/job.h"
#include "bake/sounds/score.h"
#include "foundations/sound/sfx_keys.h"

namespace brinvale::bake {
namespace {

// Room added after the dry mix, 66150 samples, for the echoes to ring out in.
constexpr float reverbTailSeconds = 1.5f;

/// How long before its end the game starts a repeated clip again.
constexpr float overlapSeconds = 0.03f;

/// Cuts the mix to the clip's length, in the way that suits how the game plays it.
void Trim(const Row& clip, Samples& samples) {
    const size_t length = SampleCount(clip.Number("seconds"));
    const std::string& played = clip.Text("played");
    if (played == "once") {
        // Cuts a longer mix and pads a shorter one with silence. The fade takes the last quarter,
        // half a second of a two-second clip.
        samples.resize(length);
        FadeOut(samples, length / 4);
    } else if (played == "looped") {
        FoldIntoLoop(samples, length);
    } else if (played == "overlapped") {
        // With one second, 44100 samples, the overlap is 1323 and the sound repeats every 42777.
        // The last 1323 samples copy the first, so where two plays overlap, the same sound fades
        // out in one and in in the other, and the gains add up to almost exactly 1. `seconds` must
        // exceed the overlap, as the lengths are unsigned.
        const size_t overlap = SampleCount(overlapSeconds);
        FoldIntoLoop(samples, length - overlap);
        samples.resize(length);
        std::copy_n(samples.begin(), overlap, samples.end() - ptrdiff_t(overlap));
        FadeIn(samples, overlap);
        FadeOut(samples, overlap);
    } else {
        clip.Fail("a clip is played once, looped or overlapped, not " + played);
    }
}

Samples Synthesise(const Row& clip, const std::vector<Row>& scores, const Voices& voices) {
    // A fresh generator with a fixed seed for each clip: a bake can be repeated, and one clip's
    // score doesn't disturb another's chance.
    Random random(1);
    Samples samples;
    for (const Row& line : scores) {
        if (line.Text("clip") == clip.Text("clip")) PlayLine(line, voices, random, samples);
    }
    // Must come before the tail is added, after which the mix is never empty.
    if (samples.empty()) clip.Fail("the clip has no score");
    if (clip.Number("peak_db") > 0) clip.Fail("the peak lies above full scale");

    samples.resize(samples.size() + SampleCount(reverbTailSeconds));
    AddReverb(samples, clip.Number("reverb"));
    CutRumble(samples);
    Trim(clip, samples);
    // Comes last because reverb, folding and fades all change the peak.
    Normalise(samples, clip.Number("peak_db"));
    return samples;
}

void BakeSounds(const Arguments& arguments) {
    const auto clips = ReadTable(arguments[0] + "/clips.tsv");
    const auto scores = ReadTable(arguments[0] + "/scores.tsv");
    Voices voices;
    for (const Row& row : ReadTable(arguments[0] + "/voices.tsv")) {
        // If two rows name the same voice, the first stays: emplace doesn't replace.
        voices.emplace(row.Text("voice"), row);
    }

    const auto hasClip = [&](std::string_view name) {
        return std::ranges::any_of(clips, [&](const Row& row) { return row.Text("clip") == name; });
    };
    for (std::string_view key : NamesOf<SfxKeys>()) {
        if (!hasClip(key)) throw std::runtime_error(std::string(key) + " has no clip");
    }
    // Synthesise picks lines by clip name, so a misspelt one would otherwise be left out without a
    // word.
    for (const Row& line : scores) {
        if (!hasClip(line.Text("clip"))) line.Fail("there is no clip " + line.Text("clip"));
    }

    for (const Row& clip : clips) {
        WriteFile(arguments[1] + "/" + clip.Text("clip") + ".wav",
                  EncodeWav(Synthesise(clip, scores, voices)));
    }
}

}  // namespace
}  // namespace brinvale::bake

int main(int argc, char** argv) {
    return brinvale::bake::RunJob(argc, argv, {"TABLES", "SOUNDS"}, brinvale::bake::BakeSounds);
}
