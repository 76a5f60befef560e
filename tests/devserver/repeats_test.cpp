/*
 * Checks when the server answers a repeated request with the reply it gave before, and when it
 * handles the request afresh. The tests spend the last bucks on a bait, break and reopen the
 * connection in various ways, and send the same order again. A replayed reply equals the first
 * one, while a fresh attempt fails for want of bucks, so the two cannot be confused.
 */
#include "server_fixture.h"

#include <fmt/format.h>

namespace brinvale::devserver {
namespace {

/// The client sends a request again after a reconnect when it has read no reply to it, however
/// long ago it went out; so these hold for every pause.
constexpr int64_t pauses[] = {5, 11, 30};

const Json order = {{"bait_name", belizeBait}, {"currency", "bucks"}};

/// A player who buys with the last bucks, so that the same purchase again is refused.
struct LastBucks : NewPlayer {
    // Sets the balance to exactly the price, leaving 0 bucks after the purchase. The price is read
    // from the first bait listed, so that has to be the bait in the order.
    Json Buy() {
        Own("gold", 0);
        Own("bucks", Ask("shop_items")["bait"][0]["bucks"]);
        return Ask("shop_buy_bait", order);
    }
    /// A request unlike any before.
    void AskAnew() { Ask("location_list", {{"asked", ++asked}}); }

    int asked = 0;
};

TEST_F(LastBucks, AnswersARepeatAfterAReconnectWithTheLostReply) {
    for (const int64_t pause : pauses) {
        SCOPED_TRACE(fmt::format("{} s apart", pause));
        Ask("location_list");
        now += pause;
        const Json bought = Buy();
        const int baits = Count(belizeBait);
        now += pause;
        Ask("settings_get");
        now += pause;

        Reconnect();
        now += pause;
        // Compared as a whole, so the replay must carry the old totals too. The settings request
        // that followed the purchase on the lost connection does not stand in the way.
        EXPECT_EQ(Send("shop_buy_bait", order), bought);
        Ask("settings_get");
        EXPECT_EQ(Count(belizeBait), baits) << "bought once";
    }
}

TEST_F(LastBucks, RepeatsAgainWhenTheRepeatIsLostToo) {
    const Json bought = Buy();
    Reconnect();
    // Buy has already sent this same request, so it may stand between the reload and the repeat,
    // where AskAnew's may not.
    Ask("shop_items");
    EXPECT_EQ(Send("shop_buy_bait", order), bought);
    // This connection breaks before the reload, and the next before the repeat.
    Reconnect(false);
    Reconnect();
    Ask("shop_items");
    EXPECT_EQ(Send("shop_buy_bait", order), bought);
}

TEST_F(LastBucks, RefusesWhatStandsAnywhereElse) {
    const struct {
        const char* what;
        std::function<void(LastBucks&)> between;
    } cases[] = {
        {"on the same connection", [](LastBucks&) {}},
        {"before the reload", [](LastBucks& game) { game.Reconnect(false); }},
        {"after another request",
         [](LastBucks& game) {
             game.Reconnect();
             game.AskAnew();
         }},
        {"a connection too late",
         [](LastBucks& game) {
             game.Reconnect();
             game.AskAnew();
             game.Reconnect();
         }},
        {"after a repeat of its own",
         [](LastBucks& game) {
             game.Reconnect();
             game.Ask("shop_buy_bait", order);
         }},
    };
    for (const int64_t pause : pauses) {
        // Buy refills the balance for the next case, and Refused also checks that the failed order
        // leaves the player's goods alone.
        for (const auto& refused : cases) {
            SCOPED_TRACE(fmt::format("{}, {} s later", refused.what, pause));
            Buy();
            now += pause;
            refused.between(*this);
            now += pause;
            EXPECT_EQ(Refused("shop_buy_bait", order), "not_enough_bucks");
        }
    }
}

TEST_F(NewPlayer, GivesALostReplyOnlyToTheVeryRequest) {
    Cast();
    Catch();
    Reconnect();
    // Same request name, but the first catch was sent with fish_caught 1. It is therefore handled
    // as new, and the cast is already spent.
    EXPECT_EQ(Refused("fish_catch", {{"fish_caught", "0"}}), "no_cast");
}

TEST_F(NewPlayer, GrantsAsManyPurchasesInABurstAsItMakes) {
    Own("gold", 0);
    const int price = Ask("shop_items")["bait"][0]["bucks"];
    Own("bucks", 7 * price);
    std::vector<std::unique_ptr<GameServer::Session>> connections;
    for (int opened = 0; opened < 50; ++opened) {
        connections.push_back(std::make_unique<GameServer::Session>(server));
        Json auth = credentials;
        auth["request"] = "user_auth";
        connections.back()->Answer(auth.dump());
    }
    int granted = 0;
    const std::string message =
        Json{{"request", "shop_buy_bait"}, {"bait_name", belizeBait}, {"currency", "bucks"}}.dump();
    for (int round = 0; round < 4; ++round) {
        for (auto& connection : connections) {
            // The comparison adds 1 for a grant and 0 for a refusal: 200 identical orders, with
            // bucks for 7.
            granted += Json::parse(connection->Answer(message))["response"] == "shop_buy_bait";
        }
    }
    EXPECT_EQ(granted, 7);
    EXPECT_EQ(Count("bucks"), 0);

    // One connection after another, each signing in and buying four times.
    Own("bucks", 7 * price);
    granted = 0;
    for (int opened = 0; opened < 50; ++opened) {
        // Signs in without the reload. After a reload the order could be answered with an earlier
        // reply, which would be counted here as another grant.
        Reconnect(false);
        for (int round = 0; round < 4; ++round) {
            granted += Send("shop_buy_bait", order)["response"] == "shop_buy_bait";
        }
    }
    EXPECT_EQ(granted, 7);
}

}  // namespace
}  // namespace brinvale::devserver
