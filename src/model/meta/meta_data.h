#pragma once

#include "foundations/data/game_event.h"
#include "model/meta/competition.h"
#include "model/meta/order_board.h"
#include "model/meta/rankings.h"

namespace brinvale {

struct GoldenMachineStatus {
    /// Seconds until the next spin; ready at 0 or below.
    int timer = 0;
    bool skip_ad = false;
    unsigned prize = 0;
};

/// Orders, the golden machine, the daily competition, rankings and records.
struct MetaData {
    SOOrderBoard orderBoard;
    GameEvent onOrderBoardResponseReceived;
    GameEvent onOrderDeliverResponseReceived;
    GameEvent onOrderCollectResponseReceived;
    GameEvent onOrderRejectResponseReceived;
    GameEvent onOrderSkipTimeResponseReceived;
    GameEvent onOrderSkipDayResponseReceived;
    GameEvent onOrderUsePearlResponseReceived;
    /// The board found no order to serve.
    GameEvent onRestaurantClosed;

    GoldenMachineStatus goldenMachineStatus;
    GameEvent onGoldenMachinePrepareResponseReceived;
    GameEvent onGoldenMachineSpinResponseReceived;

    SOCurrentCompetition currentCompetition;
    GameEvent onCompetitionsRankingsReceived;
    GameEvent onCompetitionResultsReceived;
    GameEvent onCompetitionRewardCollected;
    GameEvent onCompetitionPositionUpdated;
    /// The competition screen closed on its end: the result pop-up asks for the result.
    GameEvent mustOpenCompetitionResultsPopUp;
    /// The competition screen closed on a result that is already known.
    GameEvent onOpenAlreadyGottenResultPopUp;

    RankingsList rankingsList;
    GameEvent rankingsResponceReceivedEvent;

    SOFishInfo currentFishInfo;
    GameEvent onOpenFishInfoPopUp;
    GameEvent onFishInfoResponseReceived;
    GameEvent onFishRankingsResponseReceived;
};

}  // namespace brinvale
