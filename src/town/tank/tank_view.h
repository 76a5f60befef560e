#pragma once

#include "town/town_links.h"
#include "town/town_needs.h"

namespace brinvale {

class PopUp_ManageFishTank;
class SceneObject;
class TownOperations;
struct Economy;

/// The pop-up of the fish in the tank and their sale.
PopUp_ManageFishTank& BuildFishTank(SceneObject& popUps, const TownNeeds& data,
                                    const Economy& economy, TownOperations& server,
                                    const TankFishMaker& liveFish);

}  // namespace brinvale
