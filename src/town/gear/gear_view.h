#pragma once

#include "town/town_needs.h"

namespace brinvale {

class CurrenciesExchanger;
class PopUp_EquipmentUpgradeScreen;
class SceneObject;
class TownOperations;

/// The pop-up of the player's gear and its upgrade.
PopUp_EquipmentUpgradeScreen& BuildGear(SceneObject& popUps, const TownNeeds& data,
                                        CurrenciesExchanger& exchanger, TownOperations& server);

}  // namespace brinvale
