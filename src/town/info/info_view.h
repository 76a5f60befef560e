#pragma once

#include "town/town_needs.h"

namespace brinvale {

class InfoScreen;
class SceneObject;
class TouchInput;
class TownOperations;

/// The information pop-up of the selected building.
InfoScreen& BuildInfo(SceneObject& popUps, const TownNeeds& data, TownOperations& server,
                      TouchInput& touch);

}  // namespace brinvale
