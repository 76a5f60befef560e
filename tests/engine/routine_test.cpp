/*
 * Checks how routines and delayed calls pass time, wait for one another and end. Worker supplies
 * small coroutines that count their progress, and the tests start them, step the stage and compare
 * the counts. A routine runs at once up to its first wait. Both kinds of work end with the
 * component they belong to, but deactivation ends routines alone.
 */
#include "support/stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

struct Worker : Component {
    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }
    Routine CountAfterRoutine(RoutineHandle other) {
        co_await other;
        ++count;
    }
    // Counts, waits one frame, then starts its own successor and finishes.
    Routine Relay() {
        ++count;
        co_await NextFrame();
        StartRoutine(Relay());
    }
    Routine CloseOwnWindow() {
        co_await NextFrame();
        Object().SetActive(false);
        // Still runs after the deactivation, because a routine is ended at its wait and not in the
        // middle of a step. The count after the next wait is not reached.
        ++count;
        co_await NextFrame();
        ++count;
    }

    int count = 0;
};

struct RoutineTest : testing::Test {
    Stage stage;
    Worker& worker = stage.scene.AddChild("worker").Add<Worker>();
    Worker& other = stage.scene.AddChild("other").Add<Worker>();
};

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    stage.engine.clock.SetTimeScale(0.5f);
    worker.StartRoutine(worker.CountAfter(Seconds(1)));
    other.StartRoutine(other.CountAfter(RealSeconds(1)));
    // At half speed, 1.05 real seconds are 0.525 game seconds, so the real wait alone is over. One
    // more second brings game time to 1.025.
    stage.RunFor(1.05f);
    EXPECT_EQ(worker.count, 0);
    EXPECT_EQ(other.count, 1);
    stage.RunFor(1);
    EXPECT_EQ(worker.count, 1);
}

TEST_F(RoutineTest, AWaiterGoesOnInTheSameFrameOrIsAbandoned) {
    worker.StartRoutine(
        worker.CountAfterRoutine(other.StartRoutine(other.CountAfter(NextFrame()))));
    stage.RunFrame();
    EXPECT_EQ(worker.count, 1);

    const RoutineHandle stopped = other.StartRoutine(other.CountAfter(Seconds(1)));
    const RoutineHandle waiter = worker.StartRoutine(worker.CountAfterRoutine(stopped));
    // A stopped routine does not count as finished, so its waiter ends without going on. The total
    // of 2 comes from the first pair.
    stopped.Stop();
    stage.RunFor(2);
    EXPECT_EQ(worker.count + other.count, 2);
    EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    worker.StartRoutine(worker.CloseOwnWindow());
    worker.CallAfter(0.5f, [&] { ++other.count; });
    stage.RunFrame();
    // Activating the object again does not bring the ended routine back.
    worker.Object().SetActive(true);
    stage.RunFor(1);
    EXPECT_EQ(worker.count, 1);
    EXPECT_EQ(other.count, 1);
}

TEST_F(RoutineTest, WorkDiesWithTheComponentItBelongsTo) {
    // Started by one worker but running the other's code. It ends with the other, whose member it
    // would count on, although the starter lives on.
    const RoutineHandle borrowed = worker.StartRoutine(other.CountAfter(Seconds(0.5f)));
    other.CallAfter(0.5f, [&] { ++worker.count; });
    other.Object().Destroy();
    stage.RunFor(1);
    EXPECT_FALSE(borrowed.IsRunning());
    EXPECT_EQ(worker.count, 0);
}

TEST_F(RoutineTest, ASuccessorRunsOnceAFrame) {
    worker.StartRoutine(worker.Relay());
    stage.RunFrames(5000);
    // One count at the start and one in each of 5000 frames. A successor that resumed within the
    // same frame would push this higher.
    EXPECT_EQ(worker.count, 5001);
}

TEST_F(RoutineTest, ARepeatingCallKeepsItsPaceAcrossLongFramesUntilCancelled) {
    const CallId ticking = worker.CallEvery(0.1f, 0.1f, [&] { ++worker.count; });
    worker.CallAfter(1, [&] { ++other.count; });
    // Due every 0.1 s: this frame covers 0.1 and 0.2, and the next, up to 0.55 s, covers 0.3, 0.4
    // and 0.5, giving five calls.
    stage.RunFrame(0.25f);
    stage.RunFrame(0.3f);
    worker.CancelCall(ticking);
    stage.RunFor(1);
    EXPECT_EQ(worker.count, 5);
    EXPECT_EQ(other.count, 1);
}

}  // namespace
}  // namespace brinvale
