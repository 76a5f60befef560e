#pragma once

#include "engine/core/lifecycle.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/maths/random.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"
#include "engine/ui/interface.h"
#include "engine/world/world.h"

namespace brinvale {

/// One running game: its scenes, its time and the device under it. It draws nothing itself.
class Engine {
public:
    explicit Engine(const Device& device);
    ~Engine();

    /// Plays one frame, `realSeconds` after the last.
    void RunFrame(float realSeconds);
    /// Tells the components that the game has gone to the background, or come back.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    /// Destroys every object. Call it before the data that components refer to goes away.
    void Shutdown();

    Vector2 ScreenSize() const { return device.screenSize; }

    const Device device;
    Clock clock;
    RandomSource random;
    Resources resources;
    Scheduler scheduler;
    Lifecycle lifecycle;
    World world;
    Interface ui;
    Input input;
    // Last, so that objects go before the systems they use.
    Scenes scenes;

private:
    void StartNewComponents();

    bool paused = false;
};

}  // namespace brinvale
