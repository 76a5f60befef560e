#pragma once

#include <chrono>

namespace brinvale {

using DateTime = std::chrono::system_clock::time_point;

/// The date and time of day. Unlike the engine's clock it runs on while paused, and can be set
/// back.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual std::chrono::seconds LocalOffset() const = 0;

    DateTime LocalNow() const { return UtcNow() + LocalOffset(); }
};

}  // namespace brinvale
