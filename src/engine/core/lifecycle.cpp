/*
 * Keeps one list of components for each step of the frame, walks it, and takes doomed objects out
 * of the game in stages. Enlist adds a component when it begins to run, and Run drops those that
 * have stopped or do not override the step. The bits in listedPhases mirror the lists and must
 * change together with them.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace brinvale {

void Lifecycle::Enlist(Component& component) {
    if (!component.started) unstarted.push_back(&component);
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        const unsigned bit = 1u << phase;
        // A component disabled and enabled again within a frame may still be listed, and its bit
        // prevents a second entry. With skipped bits 0010 and listed bits 0001, phases 0 and 1 are
        // passed over, and 2 and 3 are added.
        if ((component.skippedPhases | component.listedPhases) & bit) continue;
        component.listedPhases |= bit;
        phases[phase].push_back(&component);
    }
}

void Lifecycle::Doom(SceneObject& object) {
    doomed.emplace_back(object);
}

void Lifecycle::StartComponents() {
    for (Component* component : std::exchange(unstarted, {})) {
        // A component enabled twice before its start is in the list twice, hence the check of the
        // started flag. One that is disabled by now is dropped; Enlist adds it again when it is
        // next enabled.
        if (component->started || !component->running || component->object.IsDoomed()) continue;
        component->started = true;
        Guarded([component] { component->OnStart(); });
    }
}

void Lifecycle::Run(Component::Phase phase, void (Component::*step)()) {
    std::vector<Component*>& list = phases[phase];
    // By index, with the size read anew, because a handler may enable components and so make the
    // list grow.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        if (component.running && component.started) Guarded([&] { (component.*step)(); });
    }
    const unsigned bit = 1u << phase;
    // The base handler sets the skipped bit when first called, so a step without an override
    // leaves the list after that one call. A component that runs but has not started stays.
    std::erase_if(list, [bit](Component* component) {
        if (component->running && !(component->skippedPhases & bit)) return false;
        component->listedPhases &= ~bit;
        return true;
    });
}

void Lifecycle::Pause(SceneObject& root, bool paused) {
    for (Component* component : root.AllComponents()) {
        if (component->running) Guarded([&] { component->OnPause(paused); });
    }
}

void Lifecycle::DestroyDoomed() {
    // Handlers may doom more objects meanwhile; those form the next batch.
    while (!doomed.empty()) {
        // All say goodbye before any is freed, since they may hold references to one another.
        const std::vector<Handle<SceneObject>> batch = std::exchange(doomed, {});
        for (const auto& object : batch) {
            if (object) object->SetActive(false);
        }
        for (const auto& object : batch) {
            if (!object) continue;
            for (Component* component : object->AllComponents()) {
                // Clearing the flag gives a component one OnDestroy even if two objects of the
                // batch reach it, and keeps SyncRunning from enabling it again.
                if (std::exchange(component->created, false))
                    Guarded([&] { component->OnDestroy(); });
            }
        }
        for (const auto& object : batch) {
            if (!object) continue;
            Forget(object->AllComponents());
            object->Free();
        }
    }
}

void Lifecycle::Forget(const std::vector<Component*>& dead) {
    for (Component* component : dead) {
        component->StopAllRoutines();
        component->CancelAllCalls();
        component->RevokeHandles();
        component->listedPhases = 0;
    }
    // No living component matches, since being in a list means having that list's bit set.
    const auto isDead = [](const Component* component) { return component->listedPhases == 0; };
    for (auto& list : phases) std::erase_if(list, isDead);
    // Living components that are not running may go too: StartComponents would pass them over
    // anyway.
    std::erase_if(unstarted, [](const Component* component) { return !component->running; });
}

}  // namespace brinvale
