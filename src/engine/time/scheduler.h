#pragma once

#include "engine/time/routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace brinvale {

class Clock;
class Component;

/// Names a delayed or repeating call.
enum class CallId : std::uint64_t { None };

/// Resumes routines and makes delayed calls when their time has come.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}
    ~Scheduler();

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopRoutinesOf(const Component& owner);

    /// A `period` of 0 makes the call once.
    CallId Call(const Component& owner, float delay, float period, std::function<void()> action);
    void Cancel(CallId id);
    void CancelCallsOf(const Component& owner);
    bool IsPending(CallId id) const;

    void RunDue();
    void RunEndOfFrame();

private:
    struct PendingCall {
        CallId id;
        /// Null once made or cancelled.
        const Component* owner;
        double due;
        float period;
        std::function<void()> action;
    };

    void MakeDueCalls();
    bool IsDue(const RoutineState& routine) const;
    void Resume(RoutineState& routine);
    void ResumeWaiters();

    const Clock& clock;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<std::unique_ptr<PendingCall>> calls;
    std::uint64_t lastCall = 0;
};

}  // namespace brinvale
