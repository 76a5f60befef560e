#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "driver/journey.h"
#include "floor.h"

namespace brinvale::bench {

struct Frame {
    /// Milliseconds of the game's own frame, and of it together with drawing it to the end.
    double logic = 0;
    double whole = 0;
    /// Milliseconds of the floor quad drawn right after it, so that both see the same machine.
    double floor = 0;
    std::uint64_t drawCalls = 0;
    std::uint64_t allocations = 0;
};

/// Draws each frame of a journey to the end, then the floor quad, and writes down what each cost.
class FrameMeter : public FrameWatcher {
public:
    explicit FrameMeter(Journey& journey);
    ~FrameMeter() override;

    void BeforeFrame() override;
    void AfterFrame() override;

    /// Drawn frames go here; none is drawn while it is null, though the pictures its cameras take
    /// are still finished.
    std::vector<Frame>* record = nullptr;
    /// Has Journey::Picture take `name` once the record holds `frames`, to compare runs by eye.
    void PictureAt(size_t frames, std::string name);

private:
    using Clock = std::chrono::steady_clock;

    Journey& journey;
    FloorQuad floor;
    Clock::time_point start;
    std::uint64_t allocationsBefore = 0;
    size_t pictureFrames = 0;
    std::string pictureName;
};

}  // namespace brinvale::bench
