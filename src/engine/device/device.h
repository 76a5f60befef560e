#pragma once

#include "engine/maths/maths.h"

#include <cstdint>

namespace brinvale {

class AudioOutput;
class ContentCache;
class ContentFiles;
class Network;
class Preferences;
class Shell;
class Typeface;
class WallClock;

/// Everything the engine takes from outside: real in the game, faked in tests.
struct Device {
    Preferences& preferences;
    Network& network;
    ContentFiles& content;
    ContentCache& cache;
    AudioOutput& audio;
    Shell& shell;
    WallClock& wallClock;
    Typeface& typeface;
    /// Logical pixels, fixed for the run.
    Vector2 screenSize{1125, 2436};
    std::uint64_t randomSeed = 1;
};

}  // namespace brinvale
