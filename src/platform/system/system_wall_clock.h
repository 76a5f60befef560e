#pragma once

#include "engine/device/wall_clock.h"

#include <ctime>

namespace brinvale {

/// The computer's own date, time and time zone.
class SystemWallClock : public WallClock {
public:
    DateTime UtcNow() const override { return std::chrono::system_clock::now(); }

    std::chrono::seconds LocalOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::chrono::seconds(local.tm_gmtoff);
    }
};

}  // namespace brinvale
