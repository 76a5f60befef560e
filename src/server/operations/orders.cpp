/*
 * Sends the order board's requests over the socket and writes the replies into the game's data.
 * Each request names a free function, or a handler built by Pays, that stores what the server
 * reports and then raises one event on MetaData. Data is stored before the event, so a listener
 * that reads the board or a balance finds the new values. Nothing is worked out locally: counts,
 * rewards and balances are taken as the server sends them.
 */
#include "server/operations/meta.h"

#include "model/currencies/currencies_data.h"
#include "model/meta/meta_data.h"
#include "model/town/town_data.h"
#include "server/message.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"

namespace brinvale {
namespace {

struct OrderDeliverResponse {
    WIRE(bool, can_collect);
    WIRE(unsigned, fishes);  /// Left in the tank.
};

// The balances start at -1, so one that the reply leaves out can be told from a real balance of 0.
struct OrderCollectResponse {
    WIRE(int, reward);
    WIRE(std::string, reward_type);
    WIRE(int, bucks, -1);
    WIRE(int, gold, -1);
    WIRE(int, stars, -1);
    WIRE(bool, can_collect);
};

/// For a reply that leaves the board as it is and only reports what is left after paying.
auto Pays(Currencies currency, GameEvent MetaData::*paid) {
    // Captured by value, because Pays has returned long before the reply comes and runs this.
    return [=](const MetaParts& data, const Message& message) {
        // The field holds the balance after paying, so no cost is subtracted here. With 20 gold
        // and a cost of 5, the server is expected to send 15, not 5.
        data.currencies.SetTotal(currency, message.Field(WireName(currency).data(), -1));
        (data.meta.*paid).Raise();
    };
}

void SetOrderBoardResponse(const Device& device, const MetaParts& data, const Message& message) {
    // The wall clock is passed along with the reply, which is why OrderBoard wraps this handler in
    // WithDevice.
    data.meta.orderBoard.SetOrderBoard(message.Read<OrderBoardResponse>(), device.wallClock);
    data.meta.onOrderBoardResponseReceived.Raise();
}

void SetOrderDeliverResponse(const MetaParts& data, const Message& message) {
    const auto reply = message.Read<OrderDeliverResponse>();
    data.meta.orderBoard.can_collect = reply.can_collect;
    // An absolute count replaces the old one. With 40 fish in the tank and 15 delivered, the reply
    // carries 25.
    data.town.buildings.fish_tank.fishes = reply.fishes;
    data.meta.onOrderDeliverResponseReceived.Raise();
}

void SetOrderCollectResponse(const MetaParts& data, const Message& message) {
    const auto reply = message.Read<OrderCollectResponse>();
    SOOrderBoard& board = data.meta.orderBoard;
    board.can_collect = reply.can_collect;
    // The reply has no field for this flag, so it is cleared here once the order has been
    // collected.
    board.order_complete = false;
    board.reward = reply.reward;
    board.reward_type = reply.reward_type;
    data.currencies.SetInstantTotal(Currencies::Star, reply.stars);
    data.currencies.SetInstantTotal(Currencies::FishBuck, reply.bucks);
    data.currencies.SetInstantTotal(Currencies::FishGold, reply.gold);
    data.meta.onOrderCollectResponseReceived.Raise();
}

// Stores nothing: the board stays as it was, and listeners learn only that the rejection was
// answered.
void SetOrderRejectResponse(const MetaParts& data, const Message&) {
    data.meta.onOrderRejectResponseReceived.Raise();
}

}  // namespace

void MetaOperations::OrderBoard() {
    SendOnSocket({"order_board"}, WithDevice(SetOrderBoardResponse));
}

void MetaOperations::OrderDeliver(std::string_view orderId) {
    SendOnSocket({"order_deliver", {{"order_id", orderId}}}, SetOrderDeliverResponse);
}

void MetaOperations::OrderCollect() {
    SendOnSocket({"order_collect"}, SetOrderCollectResponse);
}

void MetaOperations::OrderReject(std::string_view orderId) {
    SendOnSocket({"order_reject", {{"order_id", orderId}}}, SetOrderRejectResponse);
}

void MetaOperations::OrderSkipTime(std::string_view orderId, int timeLeft, int goldCost) {
    // The time left and the cost go out as the caller gave them. The gold balance changes only
    // when the reply arrives.
    SendOnSocket({"order_skip_time",
                  {{"order_id", orderId}, {"time_left", timeLeft}, {"gold_cost", goldCost}}},
                 Pays(Currencies::FishGold, &MetaData::onOrderSkipTimeResponseReceived));
}

void MetaOperations::OrderSkipDay(int timeLeft, int goldCost) {
    SendOnSocket({"order_skip_day", {{"time_left", timeLeft}, {"gold_cost", goldCost}}},
                 Pays(Currencies::FishGold, &MetaData::onOrderSkipDayResponseReceived));
}

void MetaOperations::OrderUsePearls(std::string_view orderId) {
    // Pearls pay here instead of gold, so Pays looks up the pearl balance in the reply.
    SendOnSocket({"order_use_pearl", {{"order_id", orderId}}},
                 Pays(Currencies::LegendaryPearl, &MetaData::onOrderUsePearlResponseReceived));
}

}  // namespace brinvale
