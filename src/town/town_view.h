#pragma once

#include "foundations/data/game_event.h"
#include "town/town_links.h"
#include "town/town_needs.h"

namespace brinvale {

class Camera;
class CameraScrollBehaviour;
class NotificationsManager;
class SceneObject;
class TouchInput;
class TownOperations;
struct Economy;

/// The canvases of the town scene that the town puts its parts on, or listens to for touches.
struct TownCanvases {
    SceneObject& main;
    SceneObject& statusBar;
    SceneObject& screens;
};

/// What the town offers the scene's wiring: the taps that other features answer.
struct TownView {
    Camera& camera;
    CameraScrollBehaviour& scroll;
    TouchInput& touch;
    NotificationsManager& bubbles;
    /// A tap on the order board, and on Herb.
    GameEvent& onOpenOrderBeard;
    GameEvent& onHerbWasClicked;
    /// The fish lab's Research option.
    GameEvent& onOpenFishLab;
    /// While the tutorial of new buildings shows.
    GameEvent& onHideMainUiButtons;
    GameEvent& onShowMainUiButtons;
};

/// The town: its ground, camera, buildings and their bubbles, and Herb.
TownView BuildTown(SceneObject& scene, const TownCanvases& canvases, const TownNeeds& data,
                   const Economy& economy, TownOperations& server, TownLinks links);

}  // namespace brinvale
