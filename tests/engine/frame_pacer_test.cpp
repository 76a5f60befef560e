/*
 * Feeds the pacer made-up times and checks when it lets the next frame begin. Next takes whether
 * the picture is at rest and the current time, and returns the time to wait for, so no test really
 * waits.
 */
#include "engine/time/frame_pacer.h"

#include <gtest/gtest.h>

namespace brinvale {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, HalvesTheRateOnceStillAndRestoresItAtTheFirstMovingFrame) {
    FramePacer pacer;
    auto now = FramePacer::Clock::now();
    // Moves the pretend clock to the returned time and gives the gap in whole microseconds, cut
    // off: 1/60 s becomes 16,666.
    const auto frameAfter = [&](bool atRest) {
        const auto next = pacer.Next(atRest, now);
        const auto gap = next - now;
        now = next;
        return std::chrono::duration_cast<std::chrono::microseconds>(gap).count();
    };
    EXPECT_EQ(frameAfter(false), 0) << "the first frame waits for nothing";

    for (int frame = 1; frame < FramePacer::stillFramesBeforeRest; ++frame)
        EXPECT_EQ(frameAfter(true), 16'666) << "a still moment in an animation, frame " << frame;
    for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(frameAfter(true), 33'333);
    EXPECT_EQ(frameAfter(false), 16'666);
    // The moving frame restarted the count of still frames, so one still frame keeps the full
    // rate.
    EXPECT_EQ(frameAfter(true), 16'666);
}

TEST(FramePacerTest, ALateFrameIsNotMadeUpForWithFastOnes) {
    FramePacer pacer;
    const auto start = FramePacer::Clock::now();
    pacer.Next(false, start);
    const auto late = start + 100ms;
    EXPECT_EQ(pacer.Next(false, late), late);
    // After a frame 100 ms late, the next is due a full 1/60 s after it, not sooner.
    EXPECT_EQ(pacer.Next(false, late) - late, std::chrono::nanoseconds(1s) / 60);
}

}  // namespace
}  // namespace brinvale
