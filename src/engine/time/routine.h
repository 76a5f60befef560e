#pragma once

#include "engine/core/handle.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace brinvale {

struct RoutineState;

/// Names a started routine, to stop it or to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Whether it was ever given a routine, running or not.
    explicit operator bool() const { return state != nullptr; }
    bool IsRunning() const;
    /// A routine that waits for this one is abandoned with it.
    void Stop() const;

private:
    friend class Routine;
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    std::shared_ptr<RoutineState> state;
};

/// What a routine waits for. Every wait but EndOfFrame lasts at least until the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, Routine };

    Wait(Kind kind, float seconds) : kind(kind), seconds(seconds) {}

    Kind kind;
    float seconds;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Timed work that reads top to bottom; see Component::StartRoutine.
///
/// Take parameters by value, and never make a capturing lambda a routine. Only waits and named
/// handles can be awaited: g++ 12 destroys some temporaries inside a co_await twice.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Suspend {
            bool await_ready() const { return ready; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
            bool ready;
        };

        promise_type() = default;
        /// A member routine also ends with the object it belongs to, whoever started it.
        template <class Self, class... Args>
        requires std::is_base_of_v<Tracked, std::remove_reference_t<Self>>
        explicit promise_type(Self& self, Args&...) : subject(self), hasSubject(true) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Suspend await_transform(Wait next);
        Suspend await_transform(const RoutineHandle& other);
        void await_transform(RoutineHandle&&) = delete;

        Wait wait = NextFrame();
        RoutineHandle awaited;
        Handle<const Tracked> subject;
        bool hasSubject = false;
        bool failed = false;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace brinvale
