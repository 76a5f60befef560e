/*
 * Drives an animator with a 0.1 s clip whose events each add a letter to a string, so one
 * comparison shows which events fired and in what order. The tests cover long frames, loops in
 * both directions, held triggers and deactivation from inside an event.
 */
#include "engine/animation/animator.h"

#include "support/stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

struct AnimatorTest : testing::Test {
    AnimatorTest() { animator.AddState({.name = "rest"}); }

    // The value runs from 0 to 1 in 0.1 s. The events are listed out of time order on purpose of
    // the check: playback must give s, m, e.
    Clip Ramp(bool loop = false) {
        return {.tracks = {{property::Field(value), Curve::Linear({{0, 0}, {0.1f, 1}})}},
                .events = {{0, [this] { fired += 's'; }},
                           {0.1f, [this] { fired += 'e'; }},
                           {0.05f, [this] { fired += 'm'; }}},
                .loop = loop};
    }

    // Starts outside the clip's range of 0 to 1, so -1 at the end shows that the original value
    // was put back.
    float value = -1;
    std::string fired;
    Stage stage;
    SceneObject& object = stage.scene.AddChild("animated");
    Animator& animator = object.Add<Animator>();
};

TEST_F(AnimatorTest, EventsFireOnceAndInOrderAcrossALongFrame) {
    animator.AddState({.name = "go", .clip = Ramp(), .trigger = "go"});
    animator.SetTrigger("go");
    stage.RunFrame(0.3f);
    stage.RunFor(1);
    EXPECT_EQ(fired, "sme");
    EXPECT_EQ(value, 1);
}

TEST_F(AnimatorTest, ALoopFiresEveryTurnAndRunsBackwardsAtANegativeSpeed) {
    animator.AddState(
        {.name = "spin", .clip = Ramp(true), .trigger = "spin", .speedParameter = "speed"});
    animator.SetTrigger("spin");
    stage.RunFrame(0.17f);
    // 0.17 s is one full turn (s, m, e) plus 0.07 s of the next (s, m). The speed parameter has
    // not been set yet and the clip runs at normal speed.
    EXPECT_EQ(std::exchange(fired, ""), "smesm");

    animator.SetFloat("speed", 0);
    stage.RunFor(1);
    animator.SetFloat("speed", -1);
    // Playing back 0.04 s from 0.07 s ends at 0.03 s. That crosses the middle event at 0.05 s and
    // leaves the value at 0.3.
    stage.RunFrame(0.04f);
    EXPECT_EQ(fired, "m");
    EXPECT_NEAR(value, 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, ATriggerIsHeldUntilItCanBeTaken) {
    animator.AddState({.name = "in", .clip = Ramp(), .trigger = "appear", .next = "shown"});
    animator.AddState({.name = "shown"});
    animator.AddState({.name = "gone"});
    animator.AddTransition({.from = "shown", .to = "gone", .trigger = "leave"});
    object.SetActive(false);
    // Set before the state that can use it is reached. It waits through "in" and is taken once
    // "shown" follows.
    animator.SetTrigger("leave");
    animator.SetTrigger("appear");
    object.SetActive(true);

    stage.RunFrame();
    EXPECT_EQ(animator.CurrentState(), "in");
    stage.RunFor(0.2f);
    EXPECT_EQ(animator.CurrentState(), "gone");
    EXPECT_EQ(fired, "sme");
}

TEST_F(AnimatorTest, AnEventThatDeactivatesTheObjectResetsItAndItsTriggers) {
    Clip closing = Ramp();
    closing.events.push_back({0.06f, [&] {
                                  // The trigger is set just before the object goes inactive and is
                                  // dropped with it; were it kept, the clip would play again on
                                  // reactivation. The end event at 0.1 s is not reached either.
                                  animator.SetTrigger("close");
                                  object.SetActive(false);
                              }});
    animator.AddState({.name = "closing", .clip = closing, .trigger = "close"});
    animator.SetTrigger("close");
    stage.RunFrame(0.3f);
    object.SetActive(true);
    stage.RunFor(1);
    EXPECT_EQ(fired, "sm");
    EXPECT_EQ(value, -1);
    EXPECT_EQ(animator.CurrentState(), "rest");
}

}  // namespace
}  // namespace brinvale
