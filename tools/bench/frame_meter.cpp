#include "frame_meter.h"

#include <optional>

#include "allocations.h"
#include "platform/render/gl_objects.h"
#include "platform/render/renderer.h"

namespace brinvale::bench {
namespace {

// Counts from the start of one frame to the end of its drawing, on this thread only.
std::optional<AllocationCount> counter;

double MillisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

FrameMeter::FrameMeter(Journey& journey) : journey(journey) {
    journey.watcher = this;
    counter.emplace();
}

FrameMeter::~FrameMeter() {
    journey.watcher = nullptr;
    counter.reset();
}

void FrameMeter::BeforeFrame() {
    allocationsBefore = counter->Taken();
    start = Clock::now();
}

void FrameMeter::AfterFrame() {
    const Clock::time_point ran = Clock::now();
    // The pictures that cameras took in the frame are finished, as presenting it would: the driver
    // would otherwise pile up their work until the next measured frame.
    if (!record) return journey.GetRenderer()->Finish();
    const std::uint64_t callsBefore = DrawCallCount();
    journey.GetRenderer()->Draw();
    journey.GetRenderer()->Finish();
    const Clock::time_point drawn = Clock::now();
    const std::uint64_t calls = DrawCallCount() - callsBefore;
    const std::uint64_t allocations = counter->Taken() - allocationsBefore;

    floor.Draw(*journey.GetWindow());
    glFinish();
    record->push_back({.logic = MillisecondsBetween(start, ran),
                       .whole = MillisecondsBetween(start, drawn),
                       .floor = MillisecondsBetween(drawn, Clock::now()),
                       .drawCalls = calls,
                       .allocations = allocations});
    if (!pictureName.empty() && record->size() == pictureFrames)
        journey.Picture(std::exchange(pictureName, {}));
}

void FrameMeter::PictureAt(size_t frames, std::string name) {
    pictureFrames = frames;
    pictureName = std::move(name);
}

}  // namespace brinvale::bench
