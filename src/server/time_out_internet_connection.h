#pragma once

#include <functional>

#include "engine/core/component.h"

namespace brinvale {

/// The five seconds that a download may stay silent.
class TimeOutInternetConnection : public Component {
public:
    /// Replaces a count-down that is running.
    void StartTimeOut(std::function<void()> action) {
        StopTimeOut();
        CallAfter(timeOutLimit, std::move(action));
    }
    void StopTimeOut() { CancelAllCalls(); }

private:
    static constexpr float timeOutLimit = 5;
};

}  // namespace brinvale
