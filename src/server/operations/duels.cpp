/*
 * Runs the client's side of a duel: it sends the player's requests, takes in the messages the
 * server pushes, and keeps the duel data, the game status, the bait in hand and the balances in
 * step with them. SetDuelsAsyncDelegates must register the push handlers before such messages can
 * be handled. A duel goes from search to found, through its phases to finished, and then to the
 * reward and spin. The flag inActiveDuelStart, shared by the duel_active and phase handlers, marks
 * a duel that was already running when the client joined it.
 */
#include "server/operations/duels.h"

#include "model/game_data.h"
#include "server/message.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"
#include "server/transport/wss_connection_manager.h"

namespace brinvale {
namespace {

using DuelEvent = GameEvent DuelsData::*;

// Names both the request and the pushed message, so the player's own choice and the opponent's
// reach the same handler.
constexpr std::string_view duelFishName = "duel_fish";

struct SearchDuelResponse {
    WIRE(DuelsInfo, duels);
    WIRE(int, gold, -1);
};

// Either name may be empty. SetDuelFishResponse stores and announces the filled ones, so a message
// with just opponent_fish leaves your_fish as it was.
struct DuelFishResponse {
    WIRE(std::string, your_fish);
    WIRE(std::string, opponent_fish);
};

struct DuelRewardCollectResponse {
    WIRE(int, prize);
    WIRE(int, bucks);
};

/// A reel's prize, with the new total of whatever was won.
struct SpinResponse : SpinPrize {
    WIRE_BASE(SpinPrize);
    WIRE(int, gold);
    WIRE(int, bucks);
    WIRE(int, crystals);
    // None of these totals has a -1 default to mark it as absent, so StoreSpin goes by prize_type
    // to decide which one to apply.
    WIRE(std::vector<Booster>, boosters);
    WIRE(Bait, baits);
};

Operation ForDuel(std::string_view name, std::string_view duelId) {
    return {name, {{"duel_id", duelId}}};
}

// Compares with the duel held when the message arrives, not the one held when the request was
// sent, so a late answer about an earlier duel is dropped.
bool IsCurrentDuel(const GameData& data, const Message& message) {
    return message.Field<std::string>("duel_id") == data.duels.duelFound.duel_id;
}

/// For a reply that only confirms a request.
ServerResponseSetter Confirms(DuelEvent confirmed) {
    // The event is captured as a pointer to member and looked up in the data when the reply comes,
    // which lets one lambda serve ready, loaded, give-up and chat. An answer for another duel
    // raises nothing.
    return [confirmed](GameData& data, const Message& message) {
        if (IsCurrentDuel(data, message)) (data.duels.*confirmed).Raise();
    };
}

// Takes the bait from duelFound, so the phase or active-duel reply has to be stored there first.
void PutDuelBaitInHand(GameData& data) {
    data.fishing.playerSelectedBait.SetBait(data.duels.duelFound.SelectedDuelBait());
}

// Serves both the start and the cancelling of a search, as both replies bring the free duels and
// the gold total; `answered` picks the event to raise.
void SetSearchResponse(const Device& device, DuelEvent answered, GameData& data,
                       const Message& message) {
    const auto reply = message.Read<SearchDuelResponse>();
    data.duels.playerFreeDuels.SetDuelsInfo(reply.duels, device.wallClock);
    data.currencies.SetTotal(Currencies::FishGold, reply.gold);
    (data.duels.*answered).Raise();
}

void SetDuelFoundResponse(GameData& data, const Message& message) {
    data.duels.duelFound.SetDuelFoundInfo(message.Read<DuelFoundResponse>());
    data.duels.onDuelFound.Raise();
}

// The message itself carries nothing that is read: its arrival is enough to put the game back into
// matchmaking. The status is set before the event so that listeners see it.
void SetActiveSearchResponse(GameData& data, const Message&) {
    data.duels.searchActiveAtStart.SetValue(true);
    data.foundation.fishingGameStatus.SetValue(FishingGameStatus::Matchmaking);
    data.duels.duelFound.asyncStatus = AsyncDuelMessage::search_active;
    data.duels.onSearchActive.Raise();
}

void SetDuelFishResponse(GameData& data, const Message& message) {
    const auto reply = message.Read<DuelFishResponse>();
    if (!reply.your_fish.empty()) {
        data.duels.duelFound.your_fish = reply.your_fish;
        data.duels.onPlayerFishChosen.Raise();
    }
    if (!reply.opponent_fish.empty()) {
        data.duels.duelFound.opponent_fish = reply.opponent_fish;
        data.duels.onOpponentFishChosen.Raise();
    }
}

void SetDuelPhaseUpdateResponse(const Device& device, bool& inActiveDuelStart, GameData& data,
                                const Message& message) {
    const auto reply = message.Read<DuelPhaseUpdateResponse>();
    DuelsData& duels = data.duels;
    // A false result ends the handling here: no event, no bait change and no change of game
    // status.
    if (!duels.duelFound.UpdateDuelPhase(reply, device.wallClock)) return;
    // Buying bait needs no more than its event, since the bait for the duel is put in hand in the
    // later phases.
    if (reply.phase == DuelPhase::buyBait) return duels.onDuelPhaseUpdatedToBuyBait.Raise();

    const bool fishing = reply.phase == DuelPhase::fishing;
    // Any other phase has been stored by UpdateDuelPhase but has no event of its own here.
    if (!fishing && reply.phase != DuelPhase::loadLocation) return;
    if (fishing) {
        // Both sides start the fishing phase from zero, so stars left over from an earlier duel do
        // not count. Loading the location leaves them alone.
        duels.playerDuelCatch.your_stars_1 = duels.playerDuelCatch.your_stars_2 = 0;
        duels.opponentDuelCatch.opponent_stars_1 = duels.opponentDuelCatch.opponent_stars_2 = 0;
    }
    // Done before the event, so that a listener setting up the scene finds the duel's bait already
    // selected.
    PutDuelBaitInHand(data);
    (fishing ? duels.onDuelPhaseUpdatedToFishing : duels.onDuelPhaseUpdatedToLoadLocation).Raise();

    // A duel taken over at sign-in has no matchmaking screen to move the status on.
    if (!inActiveDuelStart) return;
    data.foundation.fishingGameStatus.SetValue(FishingGameStatus::Duel);
    duels.onFishingGameStatusHasBeenUpdated.Raise();
    // The flag outlives the loading phase. A duel joined while buying bait gets the Duel status at
    // loadLocation and again at fishing, and here the flag is cleared; phase updates of the next
    // duel then return above without touching the status.
    if (fishing) inActiveDuelStart = false;
}

void SetDuelActiveResponse(const Device& device, bool& inActiveDuelStart, GameData& data,
                           const Message& message) {
    const auto reply = message.Read<DuelActiveResponse>();
    // A duel joined in its fishing phase goes straight to the Duel status and needs no help from
    // later phase updates. In an earlier phase the status is Matchmaking and the flag is set, so
    // SetDuelPhaseUpdateResponse moves the status on.
    inActiveDuelStart = reply.phase != DuelPhase::fishing;
    data.foundation.fishingGameStatus.SetValue(inActiveDuelStart ? FishingGameStatus::Matchmaking
                                                                 : FishingGameStatus::Duel);
    data.duels.duelFound.SetDuelActive(reply, device.wallClock);
    data.duels.onDuelActiveReceived.Raise();
    // With no bait chosen yet, the one in hand stays. This has to follow SetDuelActive, which is
    // given the reply that names the bait.
    if (!reply.selected_bait.empty()) PutDuelBaitInHand(data);
}

void SetDuelGameUpdateResponse(GameData& data, const Message& message) {
    const auto update = message.Field<OpponentUpdateDuel>("duel");
    // Outside the Duel status the update is dropped, so it cannot alter the opponent's stars while
    // the player is still in matchmaking, for instance.
    if (data.foundation.fishingGameStatus.Value != FishingGameStatus::Duel) return;
    data.duels.opponentDuelCatch.SetOpponentDuel(update);
    // The opponent's stars are held in two places, the catch and the duel itself, and both have to
    // be updated before the event.
    data.duels.duelFound.opponent_stars_1 = update.opponent_stars_1;
    data.duels.duelFound.opponent_stars_2 = update.opponent_stars_2;
    data.duels.onOpponentHasCaught.Raise();
}

void SetDuelFinishedResponse(GameData& data, const Message& message) {
    // When SetDuelFinished returns false, neither the status nor the listeners hear of the result.
    if (!data.duels.duelFound.SetDuelFinished(message.Read<DuelFinishedResponse>())) return;
    data.foundation.fishingGameStatus.SetValue(FishingGameStatus::Duel);
    data.duels.onDuelHasFinished.Raise();
}

void SetDuelTimerResponse(const Device& device, GameData& data, const Message& message) {
    // A timer for another duel must not overwrite the one now running.
    if (!IsCurrentDuel(data, message)) return;
    data.duels.duelFound.SetTimer(message.Field<int>("timer"), device.wallClock);
    data.duels.onDuelTimerUpdated.Raise();
}

void SetChatReceiveResponse(GameData& data, const Message& message) {
    if (!IsCurrentDuel(data, message)) return;
    data.duels.duelChat.opponentMessage = message.Field<std::string>("message");
    data.duels.onOpponentHasSentAChatMessage.Raise();
}

void SetDuelRewardCollectResponse(GameData& data, const Message& message) {
    const auto reply = message.Read<DuelRewardCollectResponse>();
    data.duels.duelFound.your_prize_amount = reply.prize;
    // The prize is the amount won, kept for display, while bucks is the new balance and replaces
    // the old total.
    data.currencies.SetInstantTotal(Currencies::FishBuck, reply.bucks);
    data.duels.onDuelRewardCollect.Raise();
}

// Shared by the duel reward and the premium spin, which differ in the reel they pass. The prize is
// stored in the reel whatever its type; a type not listed below changes no balance.
void StoreSpin(GameData& data, SpinReward& reel, const SpinResponse& reply) {
    reel.SetSpinReward(reply);
    SelectedBait& inHand = data.fishing.playerSelectedBait;
    if (reply.prize_type == "bucks") {
        data.currencies.SetInstantTotal(Currencies::FishBuck, reply.bucks);
    } else if (reply.prize_type == "gold") {
        data.currencies.SetInstantTotal(Currencies::FishGold, reply.gold);
    } else if (reply.prize_type == "crystals") {
        data.currencies.SetInstantTotal(Currencies::ResearchCrystal, reply.crystals);
    } else if (reply.prize_type == "booster") {
        for (const Booster& booster : reply.boosters)
            data.fishing.playerBoosters.SetBooster(booster);
    } else if (reply.prize_type == "bait" && inHand.bait.bait_name == reply.bait_name) {
        inHand.SetAmount(reply.baits.amount);
    }
}

void SetDuelRewardSpinResponse(GameData& data, const Message& message) {
    StoreSpin(data, data.duels.duelFound, message.Read<SpinResponse>());
    data.duels.onDuelRewardSpin.Raise();
}

void SetPremiumSpinSpinResponse(GameData& data, const Message& message) {
    StoreSpin(data, data.duels.premiumSpinStatus, message.Read<SpinResponse>());
    data.duels.onPremiumSpinSpin.Raise();
}

void SetPremiumSpinPrepareResponse(const Device& device, GameData& data, const Message& message) {
    data.duels.premiumSpinStatus.SetPremiumSpinStatus(message.Read<PremiumSpinPrepareResponse>(),
                                                      device.wallClock);
    data.duels.onPremiumSpinPrepare.Raise();
}

}  // namespace

void ServerConnectionManager::SetDuelsAsyncDelegates() {
    wssManager->Expect("duel_found", SetDuelFoundResponse);
    wssManager->Expect("search_active", SetActiveSearchResponse);
    wssManager->Expect(duelFishName, SetDuelFishResponse);
    // std::bind_front copies its arguments, so without std::ref the two handlers would each have a
    // flag of their own and the phase handler would not see what duel_active set. The reference
    // also means that the handlers must not outlive this object.
    wssManager->Expect("duel_phase_update",
                       WithDevice(SetDuelPhaseUpdateResponse, std::ref(inActiveDuelStart)));
    wssManager->Expect("duel_active",
                       WithDevice(SetDuelActiveResponse, std::ref(inActiveDuelStart)));
    wssManager->Expect("duel_game_update", SetDuelGameUpdateResponse);
    wssManager->Expect("duel_finished", SetDuelFinishedResponse);
    wssManager->Expect("chat_receive", SetChatReceiveResponse);
}

void DuelsOperations::SearchDuel(std::string_view currency) {
    // Any other currency sends nothing and raises no event, so a caller must not wait for an
    // answer to it.
    if (currency != "free" && currency != "gold") return;
    SendOnSocket({"search_duel", {{"currency", currency}}},
                 WithDevice(SetSearchResponse, &DuelsData::onStartSearchOpponent));
}

void DuelsOperations::SearchCancel() {
    SendOnSocket({"search_cancel"},
                 WithDevice(SetSearchResponse, &DuelsData::onCancelSearchOpponent));
}

void DuelsOperations::DuelFish(std::string_view duelId, std::string_view fishName) {
    // Both the duel and the fish must be known; an empty one ends the call without a request.
    if (duelId.empty() || fishName.empty()) return;
    SendOnSocket({duelFishName, {{"duel_id", duelId}, {"fish_name", fishName}}},
                 SetDuelFishResponse);
}

void DuelsOperations::DuelReady(std::string_view duelId) {
    SendOnSocket(ForDuel("duel_ready", duelId), Confirms(&DuelsData::onPlayerIsReadyConfirmed));
}

void DuelsOperations::DuelLoaded(std::string_view duelId) {
    SendOnSocket(ForDuel("duel_loaded", duelId), Confirms(&DuelsData::onPlayerDuelLoadedConfirmed));
}

void DuelsOperations::DuelGiveUp(std::string_view duelId) {
    SendOnSocket(ForDuel("duel_give_up", duelId), Confirms(&DuelsData::onPlayerHasGivenUp));
}

void DuelsOperations::DuelTimer(std::string_view duelId) {
    SendOnSocket(ForDuel("duel_timer", duelId), WithDevice(SetDuelTimerResponse));
}

void DuelsOperations::DuelRewardCollect(std::string_view duelId) {
    SendOnSocket(ForDuel("duel_reward_collect", duelId), SetDuelRewardCollectResponse);
}

void DuelsOperations::DuelRewardSpin(std::string_view duelId) {
    SendOnSocket(ForDuel("duel_reward_spin", duelId), SetDuelRewardSpinResponse);
}

void DuelsOperations::ChatSend(std::string_view duelId, std::string_view message) {
    // The event confirms that the message was sent and does not carry its text. The opponent's
    // lines come in separately as chat_receive.
    SendOnSocket({"chat_send", {{"duel_id", duelId}, {"message", message}}},
                 Confirms(&DuelsData::onPlayerHasSentAChatMessage));
}

void DuelsOperations::PremiumSpinPrepare() {
    SendOnSocket({"premium_spin_prepare"}, WithDevice(SetPremiumSpinPrepareResponse));
}

void DuelsOperations::PremiumSpinSpin() {
    SendOnSocket({"premium_spin_spin"}, SetPremiumSpinSpinResponse);
}

}  // namespace brinvale
