#pragma once

#include <algorithm>
#include <cstdint>

namespace brinvale {

/// Seconds since the start: game time, which can be slowed or stopped, and real time.
class Clock {
public:
    void Advance(float realSeconds) {
        realDelta = realSeconds;
        delta = std::min(realSeconds, longestGameStep) * timeScale;
        realNow += realDelta;
        now += delta;
        ++frame;
    }

    double Now() const { return now; }
    double RealNow() const { return realNow; }
    float Delta() const { return delta; }
    float RealDelta() const { return realDelta; }
    std::uint64_t Frame() const { return frame; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = std::max(scale, 0.0f); }

private:
    // A hitch must not lose the player a fish.
    static constexpr float longestGameStep = 1.0f / 3;

    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float timeScale = 1;
    std::uint64_t frame = 0;
};

}  // namespace brinvale
