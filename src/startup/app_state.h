#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"

// Components that tie the scenes to the life of the application.
namespace brinvale {

class MetaOperations;
class TownOperations;
class WorldMapOperations;

/// Keeps its object across scenes until a restart brings a new one, which replaces it.
class KeptUntilRestart : public Component {
    void OnCreate() override;
};

/// Announces that the game has gone to the background, and that it is back.
class FocusChecker : public Component {
public:
    struct Config {
        const GameEvent& onApplicationHasLoseFocus;
        const GameEvent& onApplicationHasRegainFocus;
    };
    explicit FocusChecker(Config config) : config(config) {}

private:
    void OnPause(bool paused) override;

    Config config;
    bool waitingToRefocus = false;
};

/// Hides, once, the objects of its scene that do not belong to the play status.
class StateCheckerManager : public Component {
public:
    struct Config {
        const FishingGameStatusVariable& fishingGameStatusVariable;
        std::vector<Handle<SceneObject>> disableInNormalModeObjects;
        std::vector<Handle<SceneObject>> disableInDuelModeObjects;
    };
    explicit StateCheckerManager(Config config) : config(std::move(config)) {}

    void CheckState() const;

private:
    void OnCreate() override { CheckState(); }

    Config config;
};

/// Asks for the town's state when its scene starts, and again after a time in the background.
class BrinvaleManager : public Component {
public:
    struct Config {
        TownOperations& town;
        WorldMapOperations& worldmap;
        MetaOperations& meta;
    };
    explicit BrinvaleManager(Config config) : config(config) {}

    void AppHasRegainFocus() const;

private:
    void OnStart() override;

    Config config;
};

}  // namespace brinvale
