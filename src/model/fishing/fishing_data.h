#pragma once

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/fishing/bait.h"
#include "model/fishing/boosters.h"

namespace brinvale {

/// What the player fishes with, and what the server decided about the last cast and catch.
struct FishingData {
    SelectedBait playerSelectedBait;
    LocationBaitList locationBaitList;
    SOBoosters playerBoosters;
    UintVariable playerCaughtFish;
    GameEvent fetchedBaitListEvent;

    IntVariable fishCastDelay;
    BoolVariable fishCastBite;
    IntVariable fishCastStars;
    FloatVariable fishCastHP;
    FloatVariable castResultBoosterSpeed;
    GameEvent fishCastResultsReceivedEvent;

    /// The record of the fight, sent with the catch.
    StringVariable joystickLog;
    StringVariable fishCaughtName;
    BoolVariable fishCaughtIsLegendary;
    BoolVariable fishCaughtInTank;
    FloatVariable fishCaughtWeight;
    UintVariable fishCaughtStars;
    UintVariable fishCaughtStarsLastRecord;
    UintVariable fishCatchStatsPearls;
    UintVariable fishCatchStatsStars;
    UintVariable fishCatchLocationStars;
    GameEvent fishCatchResultsReceivedEvent;

    /// The fight was won, and the catch screen was dismissed: other features count catches.
    GameEvent onFishCatched;
    GameEvent onProceedButtonPressed;
};

}  // namespace brinvale
