/*
 * Drives the game in real time: each turn handles window events, then runs, draws and paces one
 * frame, or naps while paused. A stop signal only raises a flag, which the loop reads between
 * turns, so a frame is finished before the loop ends.
 */
#include "app/main_loop.h"

#include "app/build_settings.h"
#include "app/real_device.h"
#include "engine/core/engine.h"
#include "engine/time/frame_pacer.h"
#include "platform/render/renderer.h"
#include "platform/system/dialog_presenter.h"
#include "platform/window/event_pump.h"

#include <atomic>
#include <csignal>
#include <thread>

namespace brinvale {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto pausedNap = 50ms;

// Atomic, because the signal handler writes it while the loop reads it.
std::atomic<bool> stopAsked = false;

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { stopAsked = true; };
    // Lets system calls that a signal interrupts start again where the system allows it, instead
    // of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void RunMainLoop(RealDevice& device, Engine& engine) {
    Renderer renderer(device.window, engine);
    engine.scenes.PersistentRoot().AddChild("Dialogs").Add<DialogPresenter>(device.shell.Dialogs());
    Log("Brinvale {} is running", build::version);

    bool paused = false;
    auto lastFrame = SteadyClock::now();
    FramePacer pacer;
    while (!stopAsked && PumpEvents(device.window, engine)) {
        // The audio is told only when the state changes, not on every turn.
        if (paused != engine.IsPaused()) {
            paused = !paused;
            device.audio.SetPaused(paused);
        }
        if (paused) {
            std::this_thread::sleep_for(pausedNap);
            // Moves the clock along during the pause. Without it, the first frame after ten paused
            // seconds would be given a step of ten seconds.
            lastFrame = SteadyClock::now();
            continue;
        }

        const auto now = SteadyClock::now();
        // The exchange hands back the last frame's time and stores this one, so 16 ms between
        // frames gives 0.016.
        engine.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (renderer.Draw()) device.window.Present();

        std::this_thread::sleep_until(pacer.Next(renderer.IsAtRest(), SteadyClock::now()));
    }
    Log("Stopped after {} frames", engine.clock.Frame());
}

}  // namespace brinvale
