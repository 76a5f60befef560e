/*
 * Gathers the state of the world map in one object: the lists of locations and fish, the player's
 * place, and the events declared beside them. The place is held in three members that are meant to
 * change together, which is what the one method is for.
 */
#pragma once

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/worldmap/fish_lab_list.h"
#include "model/worldmap/location_fish_list.h"
#include "model/worldmap/locations.h"

namespace brinvale {

/// The locations and their fish.
struct WorldMapData {
    // A name that the enum does not know still changes the name and the stars, while the enum
    // keeps its former value.
    void SetPlayerLocation(const Location& location) {
        playerLocationName.SetValue(location.name);
        playerLocationEnum.SetLocation(location.name);
        playerLocationStars.SetValue(location.stars);
    }

    LocationsListScriptable locationsListScriptable;
    GameEvent locationsListResponseReceivedEvent;

    StringVariable playerLocationName;
    PlayerLocationEnumScriptable playerLocationEnum;
    UintVariable playerLocationStars;
    GameEvent onStartedSwitchingLocation;
    GameEvent locationSelectResponseReceivedEvent;

    LocationFishList locationFishList;
    GameEvent locationFishResponseReceivedEvent;

    FishLabList fishLabList;
    GameEvent onFishLabListResponseReceived;

    StringVariable fishResearchedName;
    FloatVariable previousFishMaxWeight;
    FloatVariable newFishMaxWight;
    IntVariable previousFishMaxStars;
    IntVariable newFishMaxStars;
    IntVariable newFishLevel;
    GameEvent onFishLabResearchResponseReceived;
};

}  // namespace brinvale
