/*
 * Plays a frame as a fixed sequence: time moves on, requested scenes load, device events and input
 * arrive, updates and timed calls run, then the animation and after-update steps, and near the end
 * doomed objects are freed. Components waiting to start do so after loading, after input, after
 * timed calls and after the after-update step.
 */
#include "engine/core/engine.h"

#include "engine/device/network.h"
#include "engine/device/preferences.h"
#include "engine/device/shell.h"

namespace brinvale {

Engine::Engine(const Device& device)
    : device(device),
      random(device.randomSeed),
      resources(device.content),
      scheduler(clock),
      ui(device.typeface),
      input(ui),
      scenes(*this) {}

Engine::~Engine() {
    Shutdown();
}

void Engine::RunFrame(float realSeconds) {
    clock.Advance(realSeconds);
    scenes.RunLoads();
    StartNewComponents();

    Guarded([this] { device.network.Poll(); });
    Guarded([this] { device.shell.Poll(); });
    input.Dispatch();
    StartNewComponents();

    lifecycle.Update();
    scheduler.RunDue();
    StartNewComponents();

    lifecycle.Animate();
    lifecycle.AfterUpdate();
    StartNewComponents();

    world.onTakePictures.Invoke();
    lifecycle.EndFrame();
    scheduler.RunEndOfFrame();
    // Comes after the frame's other handlers have returned, since freeing an object under its own
    // running handler would leave that handler without its component.
    lifecycle.DestroyDoomed();
    ui.LayOut();
    device.preferences.Save();
}

void Engine::StartNewComponents() {
    // Layout precedes each round, so that start handlers find settled sizes, and follows the last
    // one too. The loop goes on while start handlers enable further components.
    for (ui.LayOut(); lifecycle.HasComponentsToStart(); ui.LayOut()) lifecycle.StartComponents();
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Lifecycle::Pause(scenes.Root(), paused);
    device.preferences.Save();
}

void Engine::Shutdown() {
    scenes.requests.clear();
    scenes.PersistentRoot().DestroyChildren();
    scenes.UnloadAll();
    device.preferences.Save();
}

}  // namespace brinvale
