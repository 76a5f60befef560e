#pragma once

#include <memory>
#include <string>

#include "scenes/scene_context.h"
#include "server/server_addresses.h"

namespace brinvale {

class Engine;

/// What the build and the command line decide for the game.
struct GameSettings {
    ServerAddresses servers;
    ServerProtocol protocol = ServerProtocol::WSS;
    HTTPMethod httpMethod = HTTPMethod::HTTPS;
    /// Adverts and the store use their stand-ins for development.
    bool sandbox = false;
    /// Where the settings' Get Help leads; none while empty.
    std::string helpLink;
};

/// The whole game on an engine: it owns the shared data, registers the scenes and loads the first.
class Game {
public:
    Game(Engine& engine, GameSettings settings);
    /// Destroys the engine's objects, which refer to the game's data.
    ~Game();

    const SceneContext& Context() const { return context; }

private:
    struct Shared;

    Engine& engine;
    const GameSettings settings;
    const std::unique_ptr<Shared> shared;
    const SceneContext context;
};

}  // namespace brinvale
