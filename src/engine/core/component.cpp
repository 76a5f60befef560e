/*
 * Ties a component to its object and engine, hands its timed work to the scheduler, and settles
 * when its handlers run. Creation happens once, on an active object. SyncRunning then compares
 * whether the component should run with whether it does, and calls a handler only when the two
 * differ.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace brinvale {

namespace {

std::uint64_t componentsMade = 0;

}  // namespace

// The object is declared before the engine and so is bound first, which matters because the engine
// is read from it.
Component::Component()
    : object(SceneObject::TakeAdopter()), engine(object.GetEngine()), madeAt(++componentsMade) {}

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    enabled = value;
    SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object.IsActiveInHierarchy()) return {};
    hasRoutines = true;
    return engine.scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a search for components that have started no routine since the
    // last stop.
    if (std::exchange(hasRoutines, false)) engine.scheduler.StopRoutinesOf(*this);
}

CallId Component::CallAfter(float seconds, std::function<void()> action) {
    return CallEvery(seconds, 0, std::move(action));
}

CallId Component::CallEvery(float firstDelay, float period, std::function<void()> action) {
    return engine.scheduler.Call(*this, firstDelay, period, std::move(action));
}

void Component::CancelCall(CallId id) {
    engine.scheduler.Cancel(id);
}

void Component::CancelAllCalls() {
    engine.scheduler.CancelCallsOf(*this);
}

bool Component::IsCallPending(CallId id) const {
    return engine.scheduler.IsPending(id);
}

float Component::Now() const {
    return static_cast<float>(engine.clock.Now());
}

float Component::DeltaTime() const {
    return engine.clock.Delta();
}

RandomSource& Component::Random() const {
    return engine.random;
}

Preferences& Component::Prefs() const {
    return engine.device.preferences;
}

void Component::Create() {
    if (created || !object.IsActiveInHierarchy() || object.IsDoomed()) return;
    // Set before the handler runs, so that a handler leading back here cannot create the component
    // twice, and one that throws is not run again.
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool shouldRun = created && enabled && object.IsActiveInHierarchy();
    // A doomed object's components can still be disabled, but no longer enabled.
    if (shouldRun == running || (shouldRun && object.IsDoomed())) return;
    // Set before the handler, so that an OnEnable that disables its own component finds it
    // running, and the nested call goes on to OnDisable.
    running = shouldRun;
    if (running) engine.lifecycle.Enlist(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace brinvale
