/*
 * Sends the requests for rankings, the golden machine, competitions and fish information, and
 * stores what comes back in the meta data, the currency totals and the boosters. Each request
 * names an operation and the handler for its reply; the handler stores the values and then raises
 * one event, so listeners read finished data. A change of competition position also arrives
 * without a request here, through the handler that SetCompetitionsAsyncDelegates registers on the
 * socket.
 */
#include "server/operations/meta.h"

#include "model/game_data.h"
#include "server/message.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"
#include "server/transport/wss_connection_manager.h"

namespace brinvale {
namespace {

struct GoldenMachineSpinResponse {
    WIRE(unsigned, prize);
    WIRE(unsigned, gold);
    // Stays -1 when the reply brings no timer, and the spin handler copies that value into the
    // status as it is.
    WIRE(int, golden_machine_timer, -1);
};

// A reward may touch several balances at once. The totals start at -1, so one that was not sent
// differs from a balance of zero, and an empty booster list leaves the player's boosters
// unchanged.
struct CompetitionsRewardCollectResponse {
    WIRE(CompetitionReward, your_reward);
    WIRE(int, crystals, -1);
    WIRE(int, bucks, -1);
    WIRE(int, gold, -1);
    WIRE(std::vector<Booster>, boosters);
};

void SetRankingsResponse(GameData& data, const Message& message) {
    // Replaces the whole list, so an empty reply clears the rankings shown before.
    data.meta.rankingsList.registers = message.Field<std::vector<RankingRegister>>("rankings");
    data.meta.rankingsResponceReceivedEvent.Raise();
}

void SetGoldenMachinePrepare(GameData& data, const Message& message) {
    data.meta.goldenMachineStatus.skip_ad = message.Field<bool>("skip_ad");
    data.meta.onGoldenMachinePrepareResponseReceived.Raise();
}

void SetGoldenMachineSpin(GameData& data, const Message& message) {
    const auto reply = message.Read<GoldenMachineSpinResponse>();
    // The prize, the gold total and the timer are all in place before the event, so a listener may
    // start the reel from the status alone.
    data.meta.goldenMachineStatus.prize = reply.prize;
    data.currencies.SetInstantTotal(Currencies::FishGold, reply.gold);
    data.meta.goldenMachineStatus.timer = reply.golden_machine_timer;
    data.meta.onGoldenMachineSpinResponseReceived.Raise();
}

void SetCompetitionRankingsResponse(const Device& device, GameData& data, const Message& message) {
    // The device's wall clock goes in along with the reply, which is why this handler is sent
    // through WithDevice and the other competition handlers are not.
    data.meta.currentCompetition.SetCompetition(message.Read<CompetitionsRankingsResponse>(),
                                                device.wallClock);
    data.meta.onCompetitionsRankingsReceived.Raise();
}

void SetCompetitionResultResponse(GameData& data, const Message& message) {
    data.meta.currentCompetition.SetResults(message.Read<CompetitionResultResponse>());
    data.meta.onCompetitionResultsReceived.Raise();
}

void SetCompetitionRewardCollectResponse(GameData& data, const Message& message) {
    const auto reply = message.Read<CompetitionsRewardCollectResponse>();
    // The reward is confirmed before the balances change, and the event waits until both the
    // totals and the boosters are stored.
    data.meta.currentCompetition.ConfirmReward(reply.your_reward);
    data.currencies.SetInstantTotal(Currencies::ResearchCrystal, reply.crystals);
    data.currencies.SetInstantTotal(Currencies::FishBuck, reply.bucks);
    data.currencies.SetInstantTotal(Currencies::FishGold, reply.gold);
    // Boosters are set one by one, so those the reply does not list are not touched by this loop.
    for (const Booster& booster : reply.boosters) data.fishing.playerBoosters.SetBooster(booster);
    data.meta.onCompetitionRewardCollected.Raise();
}

void SetCompetitionUpdateResponse(GameData& data, const Message& message) {
    data.meta.currentCompetition.UpdatePosition(message.Field<int>("competition_position"));
    data.meta.onCompetitionPositionUpdated.Raise();
}

void SetFishInfoResponse(GameData& data, const Message& message) {
    // This fills currentFishInfo from a fish_info reply, while SetFishRankingsResponse writes its
    // rankings member from a separate one; each raises its own event.
    data.meta.currentFishInfo.SetFishInfo(message.Read<FishInfoResponse>());
    data.meta.onFishInfoResponseReceived.Raise();
}

void SetFishRankingsResponse(GameData& data, const Message& message) {
    data.meta.currentFishInfo.rankings = message.Field<std::vector<FishRankingsItem>>("rankings");
    data.meta.onFishRankingsResponseReceived.Raise();
}

}  // namespace

// Ties the message name to its handler; no method here sends a request called competition_update.
void ServerConnectionManager::SetCompetitionsAsyncDelegates() {
    wssManager->Expect("competition_update", SetCompetitionUpdateResponse);
}

void MetaOperations::GetRankings() {
    // The list key is the same field name that SetRankingsResponse reads, so the two have to
    // change together.
    Send({.name = "rankings", .listKey = "rankings"}, SetRankingsResponse);
}

void MetaOperations::GoldenMachinePrepare() {
    Send({"golden_machine_prepare"}, SetGoldenMachinePrepare);
}

void MetaOperations::GoldenMachineSpin() {
    Send({"golden_machine_spin"}, SetGoldenMachineSpin);
}

void MetaOperations::CompetitionRankings() {
    SendOnSocket({"competition_rankings"}, WithDevice(SetCompetitionRankingsResponse));
}

void MetaOperations::CompetitionResult() {
    SendOnSocket({"competition_result"}, SetCompetitionResultResponse);
}

void MetaOperations::CompetitionRewardCollect() {
    SendOnSocket({"competition_reward_collect"}, SetCompetitionRewardCollectResponse);
}

void MetaOperations::FishInfo(std::string_view fishName) {
    SendOnSocket({"fish_info", {{"fish_name", fishName}}}, SetFishInfoResponse);
}

void MetaOperations::FishRankings(std::string_view fishName) {
    SendOnSocket({"fish_rankings", {{"fish_name", fishName}}}, SetFishRankingsResponse);
}

}  // namespace brinvale
