#pragma once

#include "worldmap/worldmap_needs.h"

namespace brinvale {

class CurrenciesExchanger;
class FishLabScreen;
class ResourcesLoader;
class SceneObject;
class WorldMapOperations;

/// The fish lab's pop-up with its research view, and the screen that follows a research, on the
/// pop-ups canvas. Its catalogue and its downloads are heard while it is closed.
FishLabScreen& BuildFishLab(SceneObject& popUps, const WorldMapNeeds& data,
                            WorldMapOperations& server, CurrenciesExchanger& exchanger,
                            ResourcesLoader& loader);

}  // namespace brinvale
