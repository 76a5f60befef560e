#pragma once

#include "engine/core/component.h"
#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/town/building_records.h"

namespace brinvale {

/// The variables and events that the town's parts share, for as long as the scene.
struct TownSignals : Component {
    BoolVariable scrollingMap;
    /// The touch began on an interface.
    BoolVariable overUI;
    /// For the parts that could also be covered by other interfaces: the town has none.
    BoolVariable never;
    StringVariable selectedBuilding;
    GameEvent onSelectedBuilding;
    GameEvent onNotificationTriggered;
    GameEvent onOpenOrderBeard;
    GameEvent onHerbWasClicked;
    GameEvent onOpenFishLab;
    BuildingVariable buildingWhoseNotifHasToBeTriggered{BuildingsEnum::None};
    /// The building whose upgrade the bar shows, and whether one runs.
    BuildingVariable buildingUpgrading{BuildingsEnum::None};
    BoolVariable currentlyUpgrading;
    GameEvent onBuildingJustFinishedUpgrading;
    GameEvent cloudHasDisolved;
    /// While a new building is shown, the town's own buttons step aside.
    GameEvent onHideMainUiButtons;
    GameEvent onShowMainUiButtons;
    GameEvent herbArrivedToRestaurant;
    GameEvent herbArrivedToOrderBoard;
};

}  // namespace brinvale
