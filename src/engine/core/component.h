#pragma once

#include "engine/core/handle.h"
#include "engine/time/routine.h"
#include "engine/time/scheduler.h"

#include <cstdint>
#include <functional>

namespace brinvale {

class Engine;
class Preferences;
class RandomSource;
class SceneObject;

/// One behaviour of a scene object, made by SceneObject::Add. Its object and the engine can be
/// used from the constructor on.
class Component : public Tracked {
public:
    Component();
    virtual ~Component();

    SceneObject& Object() const { return object; }
    Engine& GetEngine() const { return engine; }

    bool IsEnabled() const { return enabled; }
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }
    void SetEnabled(bool value);

    /// Runs the routine at once up to its first wait. It dies when the object is deactivated, and
    /// does not begin on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls in game time. They outlast deactivation, but not the component.
    CallId CallAfter(float seconds, std::function<void()> action);
    CallId CallEvery(float firstDelay, float period, std::function<void()> action);
    /// `CallAfter(0.4f, &StartCastButton::UpdateToCast)`
    template <class Self>
    CallId CallAfter(float seconds, void (Self::*method)()) {
        return CallAfter(seconds, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }
    void CancelCall(CallId id);
    void CancelAllCalls();
    bool IsCallPending(CallId id) const;

protected:
    /// Game time, in seconds.
    float Now() const;
    float DeltaTime() const;
    RandomSource& Random() const;
    Preferences& Prefs() const;

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after everything activated with it is created, enabled and laid out.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created. Everything destroyed with it can still be reached.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    /// The size of the object's rectangle has changed.
    virtual void OnResized() {}
    /// A child was added, removed, moved, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Lifecycle;
    friend class RectTransform;
    friend class SceneObject;

    enum Phase { Update, Animate, AfterUpdate, FrameEnd, PhaseCount };

    // The steps of a frame, in order. One that is not overridden is never called again.
    virtual void OnUpdate() { Skip(Update); }
    virtual void OnAnimate() { Skip(Animate); }
    virtual void OnAfterUpdate() { Skip(AfterUpdate); }
    virtual void OnEndOfFrame() { Skip(FrameEnd); }

    void Skip(Phase phase) { skippedPhases |= 1u << phase; }
    void Create();
    void SyncRunning();

    SceneObject& object;
    Engine& engine;
    /// Components that come to life together are enabled in this order.
    std::uint64_t madeAt;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool hasRoutines = false;
    unsigned skippedPhases = 0;
    /// The phases whose lists hold this component.
    unsigned listedPhases = 0;
};

}  // namespace brinvale
