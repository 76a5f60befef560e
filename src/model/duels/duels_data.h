/*
 * Keeps the client's duel state together in one aggregate: free duels, the duel found, both sides'
 * catches, chat and the premium spin. The struct has no logic of its own. Setters of its member
 * types turn the server's seconds into dates, so writing `next` or `time_left` directly would
 * leave the matching date behind.
 */
#pragma once

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/duels/duel_found.h"
#include "model/duels/duel_status.h"

namespace brinvale {

/// All that the client knows about duels. None of it is stored: the server pushes it again.
struct DuelsData {
    SODuels playerFreeDuels;
    BoolVariable searchActiveAtStart;
    GameEvent onOpenDuelsPopUpEvent;
    GameEvent onStartSearchOpponent;
    GameEvent onCancelSearchOpponent;
    GameEvent onSearchActive;

    // Also handed out alone through `Need<SODuelFound>`, which reaches it by the path
    // `duels.duelFound`, so a rename must be made there too.
    SODuelFound duelFound;
    GameEvent onDuelFound;
    GameEvent onDuelActiveReceived;
    GameEvent onPlayerFishChosen;
    GameEvent onOpponentFishChosen;
    GameEvent onDuelPhaseUpdatedToBuyBait;
    GameEvent onDuelPhaseUpdatedToLoadLocation;
    GameEvent onDuelPhaseUpdatedToFishing;
    GameEvent onPlayerIsReadyConfirmed;
    GameEvent onPlayerDuelLoadedConfirmed;
    GameEvent onFishingGameStatusHasBeenUpdated;
    GameEvent onDuelTimerUpdated;

    SOPlayerDuelCatch playerDuelCatch;
    SOOpponentDuelCatch opponentDuelCatch;
    GameEvent onOpponentHasCaught;
    GameEvent onPlayerHasGivenUp;
    GameEvent onDuelHasFinished;
    GameEvent onDuelRewardCollect;
    GameEvent onDuelRewardSpin;

    SOChatMessages duelChat;
    GameEvent onPlayerHasSentAChatMessage;
    GameEvent onOpponentHasSentAChatMessage;

    SOPremiumSpinStatus premiumSpinStatus;
    GameEvent onPremiumSpinPrepare;
    GameEvent onPremiumSpinSpin;
};

}  // namespace brinvale
