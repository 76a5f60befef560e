#include "bake/fish/clips.h"

#include "bake/fish/curves.h"

namespace brinvale::bake {
namespace {

constexpr int keysPerBeat = 12;

/// A wave that travels from head to tail. Angles are in radians.
struct Motion {
    const char* name;
    const char* extras;
    float seconds;
    int beats;
    float headSwing;
    float tailSwing;
    float gasp;
    /// A hooked fish moves about its mouth, a free one about its middle.
    bool hooked;
    /// Starts and ends at rest.
    bool burst;
};

constexpr Motion motions[] = {
    {"Default", R"({"default":true,"loop":true})", 2.6f, 1, 0.03f, 0.22f, 0.1f, true, false},
    {"swim", R"({"trigger":"swim","loop":true})", 1.3f, 1, 0.1f, 0.62f, 0.06f, false, false},
    {"Catched", R"({"trigger":"catch","next":"Default"})", 1.2f, 4, 0.28f, 1.15f, 0.22f, true,
     true},
};

glm::quat Turn(float angle, glm::vec3 axis) {
    return glm::angleAxis(angle, axis);
}

Clip MakeClip(const Skeleton& skeleton, const Motion& motion) {
    constexpr glm::vec3 right(1, 0, 0), up(0, 1, 0), away(0, 0, 1);
    std::vector<Track> spine;
    for (const int bone : skeleton.spine) spine.push_back({.node = bone});
    Track jaw{.node = skeleton.jaw};
    Track firstPaddle{.node = skeleton.paddles[0]};
    Track secondPaddle{.node = skeleton.paddles[1]};

    const int keys = keysPerBeat * motion.beats;
    for (int key = 0; key <= keys; ++key) {
        const float time = float(key) / keys;
        const float phase = 2 * pi * motion.beats * time;
        const float effort = motion.burst ? Ramp(0, 0.12f, time) * Ramp(1, 0.45f, time) : 1;

        float heading = 0;
        float sideways = 0;
        float meanSideways = 0;
        for (int bone = 0; bone < spineBones; ++bone) {
            const float place = bone / (spineBones - 1.0f);
            const float swing = glm::mix(motion.headSwing, motion.tailSwing, place * place);
            const float next = effort * swing * std::sin(phase - 2 * pi * skeleton.waves * place);
            spine[bone].rotations.push_back(Turn(next - heading, up));
            heading = next;
            sideways -= std::sin(heading) / spineBones;
            meanSideways += sideways / spineBones;
        }
        const glm::vec3 drift(0, 0.008f * std::sin(phase), -meanSideways);
        spine[0].positions.push_back(skeleton.snout + (motion.hooked ? glm::vec3(0) : drift));

        jaw.rotations.push_back(Turn(effort * motion.gasp * (1 - std::cos(phase)) / 2, away));
        const float stroke = effort * std::sin(phase);
        const glm::quat paddle =
            skeleton.winged ? Turn(0.5f * stroke, right) : Turn(0.16f * (effort + stroke), up);
        firstPaddle.rotations.push_back(paddle);
        secondPaddle.rotations.push_back(glm::conjugate(paddle));
    }
    spine.insert(spine.end(), {jaw, firstPaddle, secondPaddle});
    return {
        .name = motion.name, .seconds = motion.seconds, .tracks = spine, .extras = motion.extras};
}

}  // namespace

std::vector<Clip> MakeClips(const Skeleton& skeleton) {
    std::vector<Clip> clips;
    for (const Motion& motion : motions) clips.push_back(MakeClip(skeleton, motion));
    return clips;
}

}  // namespace brinvale::bake
