/*
 * Joins fishing to the duel data: one function fills the place's queries with lambdas and links
 * events in both directions, the other hangs the duel notices on the catch screen. Nothing is
 * copied at build time, so each query answers from the game data as it stands when asked. The
 * lambdas hold references into that data, which therefore has to outlive the place.
 */
#include "scenes/fishing_place.h"

#include "duels/overlays/duel_catch_notices.h"
#include "fishing/fishing_place.h"
#include "fishing/result/result_view.h"
#include "foundations/data/listen.h"
#include "model/game_data.h"

namespace brinvale {

void FollowTheDuel(FishingPlace& place, SceneObject& owner, GameData& data) {
    const FishingGameStatusVariable& play = data.foundation.fishingGameStatus;
    const SODuelFound& duel = data.duels.duelFound;
    // The status is read at each call, so the answer changes with it: the duel's location while a
    // duel is played, the player's own location at any other time.
    place.location = [&play, &duel, &home = data.worldmap.playerLocationName] {
        return play.Value == FishingGameStatus::Duel ? duel.location : home.Value;
    };
    // Empty outside a duel. A finished duel still yields a value for as long as the status says
    // Duel, but with `goesOn` false, so callers have to look at both.
    place.duel = [&play, &duel]() -> std::optional<FishingDuel> {
        if (play.Value != FishingGameStatus::Duel) return std::nullopt;
        return FishingDuel{.id = duel.duel_id,
                           .lentGear = duel.equipment,
                           .goesOn = duel.asyncStatus != AsyncDuelMessage::duel_finished};
    };
    place.duelLocation = [&duel] { return duel.location; };
    place.freeDuels = [&duels = data.duels.playerFreeDuels] { return duels.free; };
    // Runs opposite to the two relays below it: here the place raises the event and the duel data
    // passes it on.
    Relay(place.openDuels, owner, data.duels.onOpenDuelsPopUpEvent);
    Relay(data.duels.onFishingGameStatusHasBeenUpdated, owner, place.playChanged);
    Relay(data.duels.onDuelHasFinished, owner, place.duelFinished);
}

void AddDuelCatchNotices(const CatchResult& result, FishingPlace& place, GameData& data) {
    const FishCaughtScreen::DuelNotices& shown = result.duelNotices;
    auto& notices = result.screen.Object().Add<DuelCatchNotices>({
        .duelButtonsContainer = shown.duelButtonsContainer,
        .notADuelFish = shown.notADuelFish,
        .noNewStarsForDuel = shown.noNewStarsForDuel,
        .newStarsForFuelObtained = shown.newStarsForFuelObtained,
        .newStarsForDuelText = shown.newStarsForDuelText,
        .language = data.foundation.language,
        .fishNameSlug = data.fishing.fishCaughtName,
        .fishingGameStatus = data.foundation.fishingGameStatus,
        .playerDuelCatch = data.duels.playerDuelCatch,
        .duelFound = data.duels.duelFound,
    });
    // Holds the component by reference, so it may be called only while the catch screen's object
    // exists.
    place.showDuelCatch = [&notices] { return notices.Show(); };
    Listen(data.duels.onDuelPhaseUpdatedToFishing, notices, &DuelCatchNotices::EnableDuel);
    Listen(data.duels.onDuelActiveReceived, notices, &DuelCatchNotices::EnableDuel);
    Listen(data.duels.onDuelHasFinished, notices, &DuelCatchNotices::DuelHasFinished);
}

}  // namespace brinvale
