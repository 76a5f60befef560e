#pragma once

namespace brinvale {

class Engine;
struct RealDevice;

/// From here on SIGINT and SIGTERM end the main loop, not the program.
void CatchStopSignals();

/// Plays and draws frames in real time, at most 60 a second and 30 at rest, until the window is
/// closed or a stop signal comes. While the window is minimised the game is paused and nothing is
/// drawn.
void RunMainLoop(RealDevice& device, Engine& engine);

}  // namespace brinvale
