/*
 * Reads the options, then either prints their ready answer and leaves, or runs the game until its
 * loop ends; a standard exception ends in a message and a failure code.
 */
#include "app/main_loop.h"
#include "app/real_device.h"
#include "engine/core/engine.h"

#include <cstdio>

int main(int count, char** arguments) try {
    using namespace brinvale;
    const Options options = ParseCommandLine(count, arguments);
    if (!options.answer.empty()) {
        std::fputs(options.answer.c_str(), stdout);
        return EXIT_SUCCESS;
    }

    CatchStopSignals();
    // Device, engine and game are destroyed in reverse order, so each outlives what is built on
    // it.
    RealDevice device(options.device);
    Engine engine(device.Ports());
    const Game game(engine, options.game);
    RunMainLoop(device, engine);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "brinvale: %s\n", error.what());
    return EXIT_FAILURE;
}
