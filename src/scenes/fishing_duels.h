#pragma once

namespace brinvale {

class ScreensManager;
class SceneObject;
class ServerConnectionManager;
struct SceneContext;

/// The canvases of the fishing scene that the duels' screens go on.
struct DuelCanvases {
    SceneObject& scene;
    SceneObject& screens;
    SceneObject& popUps;
};

/// The duel entry pop-up and the matchmaking screen, which in a duel's own scene stay off.
void AddDuels(const DuelCanvases& canvases, ScreensManager& switcher,
              ServerConnectionManager& gateway, const SceneContext& context);

}  // namespace brinvale
