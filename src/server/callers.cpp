/*
 * Sends server requests for the components of a scene: a fight's outcome, the buildings, a change
 * of location and the fish catalogue. Nothing here waits for a reply.
 */
#include "server/callers.h"

#include "foundations/foundation_data.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duel_found.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/fishing.h"
#include "server/operations/town.h"
#include "server/operations/worldmap.h"

namespace brinvale {

void FishCatchedServerManager::Report(bool caught) const {
    const bool inDuel = data.foundation.fishingGameStatus.Value == FishingGameStatus::Duel;
    // Outside a duel the id is sent as empty text, even if the data still holds one.
    server.FishCatch(caught, inDuel ? data.duelFound.duel_id : "");
}

Routine UserBuildingsFishingMode::AskAtEndOfFrame() {
    co_await EndOfFrame();
    server.UserBuildings();
}

void SwitchLocations::Switch() {
    constexpr unsigned starsNeeded = 9;
    // The stars are tested first, so a press with 8 of them returns without using up the one
    // press, while with 9 the exchange sets the flag and a second press stops here.
    if (data.currencies.playerStars.Value < starsNeeded || std::exchange(switching, true)) return;
    data.worldmap.onStartedSwitchingLocation.Raise();
    const Locations here = data.worldmap.playerLocationEnum.playerLocation;
    if (here != Locations::Belize && here != Locations::lake_george) return;
    const Locations other = here == Locations::Belize ? Locations::lake_george : Locations::Belize;
    server.LocationSelect(WireName(other));
}

void FishLabListCall::OnStart() {
    server.FishLabList();
}

}  // namespace brinvale
