#pragma once

#include <functional>

namespace brinvale::bench {

/// What a process spent while it drew at the main loop's pace.
struct CpuUse {
    /// CPU seconds of every thread of the process, the driver's included, per wall second.
    double cores = 0;
    double framesPerSecond = 0;
};

/// Draws frames in real time at the main loop's pace, and once that pace has come down to the
/// resting rate, measures `seconds` of them. `frame` draws one and says whether it was at rest.
CpuUse MeasurePacedFrames(double seconds, const std::function<bool()>& frame);

}  // namespace brinvale::bench
