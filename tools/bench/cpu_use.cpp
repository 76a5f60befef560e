/*
 * Runs a frame callback in real time at FramePacer's pace and measures the CPU time of the whole
 * process meanwhile. The same pacer serves the frames before the measurement and those in it, so
 * the pace it has come down to carries over.
 */
#include "cpu_use.h"

#include <time.h>

#include <chrono>
#include <thread>

#include "engine/time/frame_pacer.h"

namespace brinvale::bench {
namespace {

/// A frame that never comes to rest is measured at the pace it keeps after this many.
constexpr int mostFramesBeforeRest = 300;

double CpuSeconds() {
    timespec taken{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &taken);
    return static_cast<double>(taken.tv_sec) + static_cast<double>(taken.tv_nsec) * 1e-9;
}

}  // namespace

CpuUse MeasurePacedFrames(double seconds, const std::function<bool()>& frame) {
    using Clock = FramePacer::Clock;
    FramePacer pacer;
    for (int done = 0; done < mostFramesBeforeRest && pacer.Rate() != FramePacer::restingRate;
         ++done) {
        std::this_thread::sleep_until(pacer.Next(frame(), Clock::now()));
    }

    const double cpuStart = CpuSeconds();
    const Clock::time_point start = Clock::now();
    int frames = 0;
    std::chrono::duration<double> taken{0};
    while (taken.count() < seconds) {
        std::this_thread::sleep_until(pacer.Next(frame(), Clock::now()));
        ++frames;
        taken = Clock::now() - start;
    }
    // Divided by the time really taken, since the last frame may run past `seconds`: 2 CPU seconds
    // in 10 are 0.2 cores. `seconds` must be above zero, or no time is taken to divide by.
    return {.cores = (CpuSeconds() - cpuStart) / taken.count(),
            .framesPerSecond = frames / taken.count()};
}

}  // namespace brinvale::bench
