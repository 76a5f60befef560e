#pragma once

#include <algorithm>
#include <chrono>

namespace brinvale {

/// Says when to start the next frame: 60 a second while anything but the world moves, 30 once the
/// rest has stood still for a moment, since then only the water changes and a phone would burn
/// its battery for nothing. The first frame that moves again brings back the full rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int busyRate = 60;
    static constexpr int restingRate = 30;
    /// Still frames before the rate drops, so that a pause within an animation keeps it smooth.
    static constexpr int stillFramesBeforeRest = 30;

    /// Call after each frame, saying whether it was at rest. Late frames are not made up for with
    /// fast ones.
    Clock::time_point Next(bool atRest, Clock::time_point now) {
        stillFrames = atRest ? stillFrames + 1 : 0;
        next = std::max(next + std::chrono::nanoseconds(std::chrono::seconds(1)) / Rate(), now);
        return next;
    }

    /// Frames a second from now on.
    int Rate() const { return stillFrames >= stillFramesBeforeRest ? restingRate : busyRate; }

private:
    int stillFrames = 0;
    Clock::time_point next{};
};

}  // namespace brinvale
