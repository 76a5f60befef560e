#pragma once

#include "town/town_needs.h"

namespace brinvale {

class Camera;
class CameraScrollBehaviour;
class SceneObject;
class TouchInput;
class TownOperations;
struct Economy;
struct TownSignals;

struct FogPlaces {
    SceneObject& ground;
    SceneObject& main;
    SceneObject& popUps;
    SceneObject& world;
    /// The status bar's canvas, which the tutorial darkens too.
    SceneObject& statusBar;
};

/// The explore button at the edge of the fog, its pop-up, the clouds that melt off new ground
/// and the tutorial that shows what was under them.
void BuildFog(const FogPlaces& places, const TownNeeds& data, const Economy& economy,
              TownOperations& server, TownSignals& signals, TouchInput& touch,
              CameraScrollBehaviour& scroll, Camera& camera);

}  // namespace brinvale
