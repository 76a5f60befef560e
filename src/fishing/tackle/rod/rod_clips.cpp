/*
 * Sets up the animator states of the rod and of the reel's handle. The pose tables become clips
 * over six properties, and their events show or hide the arm, switch the animation of the bend and
 * raise session events. The moves that RodBehaviour triggers hand over to the swaying, straining
 * or hidden state.
 */
#include "fishing/tackle/rod/rod_clips.h"

#include "engine/animation/animator.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/keyed_clip.h"
#include "fishing/tackle/rod/rod_struggle.h"

namespace brinvale {
namespace {

using namespace property;

// The butt's shift to the right and up; degrees forward and to the left; the bend down and up.
// clang-format off
//                       time   right  up     pitch  lean  down  up
const Poses away      {{0,      1.2f, -2.4f,  96,   -12,    0,    0}};
// The rest pose. Rising and casting end on this row, and swaying, casting and striking begin on
// it, so a change here belongs in them too.
const Poses held      {{0,      0,     0,     47,     7,    0,    0}};
// Starts from the row of away and overshoots: the pitch goes to 44, back to 48 and settles at 47.
const Poses rising    {{0,      1.2f, -2.4f,  96,   -12,    0,    0},
                       {0.2f,   0.3f, -0.5f,  62,     0,   30,    0},
                       {0.45f,  0,     0.02f, 44,     8,    0,   22},
                       {0.65f,  0,     0,     48,     7,    8,    0},
                       {0.85f,  0,     0,     47,     7,    0,    0}};
// The first and last rows are equal, so the loop has no seam.
const Poses swaying   {{0,      0,     0,     47,     7,    0,    0},
                       {1.1f,   0,     0.015f,46,     7.8f, 0,    0},
                       {2.3f,   0,    -0.01f, 47.6f,  6.6f, 0,    0},
                       {3.4f,   0,     0,     47,     7,    0,    0}};
// The rod goes back to 17 degrees and then whips forward to 61. The float leaves at 0.5 seconds,
// between the rows at 0.42 and 0.52, while the pitch rises from 31 to 54.
const Poses casting   {{0,      0,     0,     47,     7,    0,    0},
                       {0.16f,  0,     0.02f, 32,     5,   26,    0},
                       {0.32f, -0.02f, 0.04f, 17,     3,    0,   40},
                       {0.42f, -0.03f, 0.04f, 31,     4,    0,  100},
                       {0.52f, -0.03f, 0.02f, 54,     3,   40,    0},
                       {0.62f, -0.03f, 0,     61,     3,   20,    0},
                       {0.74f, -0.02f, 0,     58,     3,    0,   32},
                       {0.88f, -0.01f, 0,     56,     3.5f,14,    0},
                       {1.04f,  0,     0,     53,     4,    0,    9},
                       {1.7f,   0,     0,     47,     7,    0,    0}};
// The last row matches the first of straining in all but the bend.
const Poses striking  {{0,      0,     0,     47,     7,    0,    0},
                       {0.12f, -0.02f,-0.03f, 53,     7,   48,    0},
                       {0.3f,  -0.05f, 0,     46,     4,   12,    0},
                       {0.64f, -0.12f, 0.03f, 36,     0,   45,    0}};
const Poses straining {{0,     -0.12f, 0.03f, 36,     0,    0,    0},
                       {0.12f, -0.13f, 0.02f, 38,     0.8f, 0,    0},
                       {0.3f,  -0.12f, 0.03f, 35.5f, -0.4f, 0,    0},
                       {0.4f,  -0.12f, 0.025f,37,     0.4f, 0,    0},
                       {0.62f, -0.11f, 0.04f, 34.5f, -0.8f, 0,    0},
                       {0.74f, -0.13f, 0.01f, 39,     1.2f, 0,    0},
                       {1.05f, -0.12f, 0.03f, 36,     0,    0,    0}};
// Takes over from the first pose of straining, but with the bend already at 90.
const Poses lifting   {{0,     -0.12f, 0.03f, 36,     0,   90,    0},
                       {0.2f,  -0.12f,-0.05f, 47,     2,   60,    0},
                       {0.36f,  0,     0.1f,  22,    -4,  100,    0},
                       {0.6f,   0.5f,  0.5f,   4,   -14,   70,    0},
                       {0.9f,   1.6f,  1,     -6,   -30,   20,    0}};
// clang-format on

constexpr float releaseTime = 0.5f;
// Falls just before the lifting row at 0.36, where the bend peaks at 100.
constexpr float heaveTime = 0.32f;

}  // namespace

void AddRodMoves(Animator& animator, SceneObject& arm, RodStruggle& struggle,
                 FishingSession& session) {
    // The order must match the table columns after the time, since KeyedClip pairs them by index.
    const std::vector pose{LocalPosition(arm, X),
                           LocalPosition(arm, Y),
                           EulerAngle(arm, X),
                           EulerAngle(arm, Z),
                           Field(struggle.downBlendshapeValue),
                           Field(struggle.upBlendshapeValue)};
    // The events keep references, so the arm, the struggle and the session must outlive the
    // animator's states.
    const Clip::Event show{0, [&arm] { arm.SetActive(true); }};
    const Clip::Event hide{0, [&arm] { arm.SetActive(false); }};
    // Moves whose tables bend the rod begin with takeBend; hidden, swaying and straining, whose
    // bend columns are 0, begin with leaveBend.
    const Clip::Event takeBend{0, [&struggle] { struggle.StartAnimatingBlendshapes(); }};
    const Clip::Event leaveBend{0, [&struggle] { struggle.StopAnimatingBlendshapes(); }};
    // Brings out the line as well: BuildLine ties Appear and LineCastAnimation to this event.
    const Clip::Event release{releaseTime, [&session] { session.onFloatThrown.Raise(); }};
    const Clip::Event heave{heaveTime, [&session] { session.onFishJumpsOutOfWater.Raise(); }};

    const auto move = [&](const char* trigger, Clip clip, const char* next, float blend) {
        clip.length = blend;
        animator.AddState({.name = trigger,
                           .clip = std::move(clip),
                           .trigger = trigger,
                           .next = next,
                           .blend = blend});
    };
    animator.AddState({.name = "hidden", .clip = KeyedClip(pose, away, {hide, leaveBend})});
    animator.AddState({.name = "swaying", .clip = Looped(KeyedClip(pose, swaying, {leaveBend}))});
    animator.AddState(
        {.name = "straining", .clip = Looped(KeyedClip(pose, straining, {leaveBend}))});
    move("in", KeyedClip(pose, held, {show}), "", 0);
    move("appear", KeyedClip(pose, rising, {show, takeBend}), "swaying", 0);
    move("cast", KeyedClip(pose, casting, {takeBend, release}), "swaying", 0.15f);
    move("struggle", KeyedClip(pose, striking, {takeBend}), "straining", 0.1f);
    move("catch", KeyedClip(pose, lifting, {takeBend, heave}), "hidden", 0.2f);
    // This move and the next have a single row, so the way down comes from the blend. The arm is
    // switched off only by the hidden state.
    move("disappear", KeyedClip(pose, away, {takeBend}), "hidden", 1.1f);
    move("out", KeyedClip(pose, away, {takeBend}), "hidden", 0.85f);
}

void AddReelTurns(Animator& animator, SceneObject& handle) {
    const auto turning = [&](float turnsPerSecond) {
        // One turn takes 1 / |speed| seconds and the sign goes into the angle: -5 turns to -360
        // degrees in 0.2 seconds. The speed must not be 0. A full turn ends where it began, so the
        // loop runs on smoothly.
        const Curve angle = Curve::Linear(
            {{0, 0}, {1 / std::abs(turnsPerSecond), std::copysign(360.0f, turnsPerSecond)}});
        return Clip{.tracks = {{EulerAngle(handle, X), angle}}, .loop = true};
    };
    const auto add = [&](const char* trigger, Clip clip) {
        animator.AddState({.name = trigger, .clip = std::move(clip), .trigger = trigger});
    };
    animator.AddState({.name = "driven", .clip = turning(1.8f), .speedParameter = "speed"});
    // Keeps the handle still until something sets the parameter.
    animator.SetFloat("speed", 0);
    add("forwardSlow", turning(1.5f));
    add("forwardFast", turning(4));
    add("backwardSlow", turning(-1));
    add("backwardFast", turning(-5));
    // An empty clip has no tracks, so this state writes no angle.
    add("stop", {});
}

}  // namespace brinvale
