#pragma once

namespace brinvale {

class GameEvent;
class ScreensManager;
class SceneObject;
class ServerConnectionManager;
struct Economy;
struct SceneContext;

/// The places and events of the fishing scene that the duels use.
struct DuelPlaces {
    SceneObject& scene;
    SceneObject& screens;
    SceneObject& popUps;
    /// The menu's rails for a duel.
    SceneObject& duelTop;
    SceneObject& duelBottom;
    /// The top bar, and its row of balances.
    SceneObject& statusBar;
    SceneObject& counters;
    SceneObject& goldPlus;
    SceneObject& bucksPlus;
    GameEvent& castStarted;
    GameEvent& attemptEnded;
};

/// The duel entry pop-up, the matchmaking screen, the duel's overlays and its end. In a duel's own
/// scene the first two stay off.
void AddDuels(const DuelPlaces& places, ScreensManager& switcher, const Economy& economy,
              ServerConnectionManager& gateway, const SceneContext& context);

}  // namespace brinvale
