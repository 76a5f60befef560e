/*
 * Runs coroutines and delayed calls against the clock, in two steps a frame. RunDue makes due
 * calls, then resumes routines whose time has come; RunEndOfFrame resumes those that wait for the
 * end of the frame. Both then settle the routines that wait for others. Ended entries stay in the
 * lists until RunEndOfFrame drops them, so routines and actions may start, stop and cancel others
 * while the lists are walked.
 */
#include "engine/time/scheduler.h"

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace brinvale {

struct RoutineState {
    enum class Status { Running, Finished, Stopped };

    bool IsRunning() const { return status == Status::Running; }
    bool WaitsFor(Wait::Kind kind) const {
        return IsRunning() && frame.promise().wait.kind == kind;
    }

    void End(Status how) {
        // The first ending stands: stopping a finished routine leaves it finished.
        if (IsRunning()) status = how;
        // A routine that stops itself keeps its frame until it reaches a wait.
        if (frame && !executing) std::exchange(frame, {}).destroy();
    }

    Routine::Frame frame;
    const Component* owner = nullptr;
    Status status = Status::Running;
    bool executing = false;
    double due = 0;
    std::uint64_t suspendedInFrame = 0;
};

using Status = RoutineState::Status;

bool RoutineHandle::IsRunning() const {
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    // The copy keeps the state alive when this handle lives in the frame being destroyed.
    if (const auto stopped = state) stopped->End(Status::Stopped);
}

void Routine::promise_type::unhandled_exception() {
    // Makes Resume count the routine as stopped, so that those waiting for it are abandoned too.
    failed = true;
    Guarded([] { throw; });
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Wait next) {
    wait = next;
    return {.ready = false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(const RoutineHandle& other) {
    wait = Wait(Wait::Kind::Routine, 0);
    awaited = other;
    // A stopped routine is not ready: the waiter suspends, and ResumeWaiters ends it.
    return {.ready = !other.state || other.state->status == Status::Finished};
}

Scheduler::~Scheduler() {
    for (const auto& routine : routines) routine->End(Status::Stopped);
}

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    // Taking the frame leaves `routine` empty, so its destructor does not destroy it.
    state->frame = std::exchange(routine.frame, {});
    state->owner = &owner;
    routines.push_back(state);
    // Runs the routine up to its first wait before Start returns.
    Resume(*state);
    return RoutineHandle(std::move(state));
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->owner == &owner) routines[i]->End(Status::Stopped);
    }
}

CallId Scheduler::Call(const Component& owner, float delay, float period,
                       std::function<void()> action) {
    const CallId id{++lastCall};
    calls.push_back(
        std::make_unique<PendingCall>(id, &owner, clock.Now() + delay, period, std::move(action)));
    return id;
}

void Scheduler::Cancel(CallId id) {
    for (const auto& call : calls) {
        // The entry stays, so an action can cancel itself or others while MakeDueCalls walks the
        // list.
        if (call->id == id) call->owner = nullptr;
    }
}

void Scheduler::CancelCallsOf(const Component& owner) {
    for (const auto& call : calls) {
        if (call->owner == &owner) call->owner = nullptr;
    }
}

bool Scheduler::IsPending(CallId id) const {
    return std::ranges::any_of(calls,
                               [id](const auto& call) { return call->id == id && call->owner; });
}

void Scheduler::RunDue() {
    MakeDueCalls();
    // Routines started during the loop have already run to their first wait, and the fixed count
    // leaves them out.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (IsDue(*routines[i])) Resume(*routines[i]);
    }
    ResumeWaiters();
}

void Scheduler::RunEndOfFrame() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->WaitsFor(Wait::Kind::EndOfFrame)) Resume(*routines[i]);
    }
    ResumeWaiters();
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

void Scheduler::MakeDueCalls() {
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        PendingCall& call = *calls[i];
        // A repeating call catches up, so that its pace does not follow the frame rate.
        while (call.owner && call.due <= clock.Now()) {
            // With a period of 0.125, due at 10 and now at 10.3, calls are made for 10, 10.125 and
            // 10.25, and the next is due at 10.375.
            call.due += call.period;
            if (call.period <= 0) call.owner = nullptr;
            Guarded(call.action);
        }
    }
}

bool Scheduler::IsDue(const RoutineState& routine) const {
    // Without this, a wait of 0 seconds would be due again in the frame it began.
    if (routine.suspendedInFrame == clock.Frame()) return false;
    return (routine.WaitsFor(Wait::Kind::GameTime) && routine.due <= clock.Now()) ||
           (routine.WaitsFor(Wait::Kind::RealTime) && routine.due <= clock.RealNow());
}

void Scheduler::Resume(RoutineState& routine) {
    const auto& promise = routine.frame.promise();
    // The object of a member routine is gone, so its code must not run again.
    if (promise.hasSubject && !promise.subject) return routine.End(Status::Stopped);

    routine.executing = true;
    routine.frame.resume();
    routine.executing = false;
    // A routine that stopped itself still has its frame, which this second End destroys.
    if (promise.failed || !routine.IsRunning()) return routine.End(Status::Stopped);
    if (routine.frame.done()) return routine.End(Status::Finished);

    const bool gameTime = promise.wait.kind == Wait::Kind::GameTime;
    routine.due = (gameTime ? clock.Now() : clock.RealNow()) + promise.wait.seconds;
    routine.suspendedInFrame = clock.Frame();
}

void Scheduler::ResumeWaiters() {
    // An ending may release or abandon a waiter earlier in the list, so passes repeat until one
    // changes nothing.
    for (bool again = true; std::exchange(again, false);) {
        for (std::size_t i = 0; i < routines.size(); ++i) {
            RoutineState& routine = *routines[i];
            if (!routine.WaitsFor(Wait::Kind::Routine)) continue;
            // The state is not null here, as waiting for an empty handle does not suspend.
            const Status awaited = routine.frame.promise().awaited.state->status;
            if (awaited == Status::Running) continue;
            awaited == Status::Finished ? Resume(routine) : routine.End(Status::Stopped);
            again = true;
        }
    }
}

}  // namespace brinvale
