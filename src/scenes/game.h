#pragma once

#include "server/server_addresses.h"

namespace brinvale {

class Engine;

/// What the build and the command line decide for the game.
struct GameSettings {
    ServerAddresses servers;
    ServerProtocol protocol = ServerProtocol::WSS;
};

/// The whole game on an engine: it registers the scenes and loads the first.
class Game {
public:
    Game(Engine& engine, GameSettings settings);
    /// Destroys the engine's objects, which refer to the game's data.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    Engine& engine;
    GameSettings settings;
};

}  // namespace brinvale
