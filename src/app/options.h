#pragma once

#include "engine/maths/maths.h"
#include "scenes/game.h"

#include <string>

namespace brinvale {

/// How the real device is set up.
struct DeviceOptions {
    /// Empty for the XDG folders.
    std::string dataDir;
    std::string caFile;
    /// Zero for a portrait window that fits the desktop.
    glm::ivec2 windowSize{0};
    bool headless = false;
};

struct Options {
    GameSettings game;
    DeviceOptions device;
    /// The answer to --help or --version. When there is one, the game does not start.
    std::string answer;
};

/// Throws with one line fit for the player when a flag or its value is wrong.
Options ParseCommandLine(int count, const char* const* arguments);

}  // namespace brinvale
