#pragma once

#include "engine/core/component.h"

#include <array>
#include <vector>

namespace brinvale {

/// Calls the running components through the steps of a frame, and destroys objects between them.
class Lifecycle {
public:
    void Enlist(Component& component);
    void Doom(SceneObject& object);

    bool HasComponentsToStart() const { return !unstarted.empty(); }
    /// Starts those waiting now; components that they enable wait for the next call.
    void StartComponents();
    void Update() { Run(Component::Update, &Component::OnUpdate); }
    void Animate() { Run(Component::Animate, &Component::OnAnimate); }
    void AfterUpdate() { Run(Component::AfterUpdate, &Component::OnAfterUpdate); }
    void EndFrame() { Run(Component::FrameEnd, &Component::OnEndOfFrame); }
    static void Pause(SceneObject& root, bool paused);

    /// The only place where objects are freed. No handler may be running.
    void DestroyDoomed();

private:
    void Run(Component::Phase phase, void (Component::*step)());
    void Forget(const std::vector<Component*>& dead);

    /// In the order of enabling.
    std::array<std::vector<Component*>, Component::PhaseCount> phases;
    std::vector<Component*> unstarted;
    std::vector<Handle<SceneObject>> doomed;
};

}  // namespace brinvale
