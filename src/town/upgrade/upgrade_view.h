#pragma once

#include "town/town_links.h"
#include "town/town_needs.h"

namespace brinvale {

class Camera;
class SceneObject;
class TouchInput;
class TownOperations;
struct Economy;
struct TownSignals;

struct UpgradeCanvases {
    SceneObject& main;
    SceneObject& popUps;
    /// Where what floats over the buildings goes.
    SceneObject& world;
};

/// The options of a selected building, its upgrade window, the bar of a running upgrade, and the
/// pop-ups of the options: information and the tank's fish, shown live by `tankFish`.
void BuildUpgrade(const UpgradeCanvases& canvases, const TownNeeds& data, const Economy& economy,
                  TownOperations& server, TownSignals& signals, TouchInput& touch, Camera& camera,
                  const TankFishMaker& tankFish);

}  // namespace brinvale
