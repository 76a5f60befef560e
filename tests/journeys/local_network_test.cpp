/*
 * Tests the network that links the game to a development server in the same process, first with a
 * bare socket and then with the whole game. Wire joins a clock, a server and the network by hand;
 * time moves when Settle advances the clock and polls, so delivery is under the test's control.
 * The tests check the order of replies and pushes, a push that falls due while the connection is
 * down, and the competition position that the game takes from a push.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/local_network.h"
#include "model/game_data.h"
#include "support/fake_device.h"

namespace brinvale {
namespace {

using devserver::Draw;
using Json = nlohmann::json;
using testing::ElementsAre;

/// A bare socket client of the development server, which hears the names of what arrives.
struct Wire {
    Wire() {
        // The server keeps this callback with a pointer to the Wire, so a Wire must stay where it
        // was built.
        server.AddStepper([this](devserver::Tick& tick) {
            if (tick.Passed(due)) tick.pushes.Push(player, "stepped");
        });
    }

    void Open() {
        // Every connection starts with an empty list, so later checks see just what arrived since
        // the last Open.
        heard.clear();
        WebSocket::Events events{
            .onOpen = [] {},
            .onMessage = [this](const std::string& text) { Hear(Json::parse(text)); },
            .onError = [](const std::string&) {},
            .onClose = [](int, bool) {},
        };
        socket = network.Connect("wss://local", std::move(events));
        Settle();
    }
    void Hear(const Json& message) {
        heard.push_back(message["response"]);
        // Kept from the registration's reply and not cleared by Open, so the same player can sign
        // in again on a new connection.
        if (message.contains("access_token")) credentials = message;
    }
    void Send(const std::string& name, Json fields = Json::object()) {
        fields["request"] = name;
        socket->Send(fields.dump());
    }
    // Needs a registration reply to have been heard before; until then there are no credentials to
    // send.
    void SignIn() {
        Send("user_auth",
             {{"user_id", credentials["user_id"]}, {"access_token", credentials["access_token"]}});
    }
    /// Long enough for every reply and a step.
    void Settle() {
        // Four polls 0.1 s apart move the clock by 0.4 s.
        for (int poll = 0; poll < 4; ++poll) {
            clock.Advance(0.1);
            network.Poll();
        }
    }

    // Members are built in this order, and it matters: the server uses the store, dice and clock,
    // and the network uses the server.
    FakeWallClock clock;
    devserver::Store store;
    devserver::Dice dice{1};
    devserver::GameServer server{{BRINVALE_SERVER_CONTENT, store, dice, [this] {
                                      return std::chrono::system_clock::to_time_t(clock.UtcNow());
                                  }}};
    LocalNetwork network{server, clock};
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> heard;
    Json credentials;
    devserver::PlayerId player = 1;
    int64_t due = 0;
};

TEST(LocalNetwork, DeliversAPushAfterItsReplyAndSurvivesAReconnect) {
    Wire wire;
    wire.Open();
    wire.Send("user_register");
    wire.Settle();
    wire.SignIn();
    wire.dice.Rig(Draw::Bite, 1);
    // The commonest fish, which is the first of the day's competition: it gives the player a place.
    wire.dice.Rig(Draw::Species, 0);
    wire.dice.Rig(Draw::Competition, 0);
    wire.Send("fish_cast", {{"big_fish_bonus", "0"}, {"boosters", ""}});
    wire.Send("fish_catch", {{"fish_caught", "1"}});
    wire.Send("settings_get");
    wire.Settle();
    // The three requests go out together, yet the push stands right after the reply to the catch
    // that caused it and before the reply to settings_get.
    EXPECT_THAT(wire.heard, ElementsAre("user_register", "user_auth", "fish_cast", "fish_catch",
                                        "competition_update", "settings_get"));

    // Due while the player is away; it waits for the new connection's sign-in.
    wire.network.GoDown();
    // Whole seconds, so due is at most one second ahead. The two Settles below add 0.8 s and Open
    // adds 0.4 s, 1.2 s in all, so the push is overdue when the list is found empty.
    wire.due = std::chrono::system_clock::to_time_t(wire.clock.UtcNow()) + 1;
    wire.Settle();
    wire.Settle();
    wire.network.GoUp();
    wire.Open();
    EXPECT_THAT(wire.heard, testing::IsEmpty()) << "not before the sign-in";
    wire.SignIn();
    wire.Settle();
    // The held push comes after the reply to the sign-in, and comes once.
    EXPECT_THAT(wire.heard, ElementsAre("user_auth", "stepped"));
}

TEST(LocalNetwork, TheGameHearsItsCompetitionPositionWhenItLandsAFish) {
    Journey journey;
    journey.Start();
    // The commonest fish of the first location is one of the day's three.
    journey.EditPlayer([](devserver::Player& player) {
        player.meta.competition.fish.at(0) = "microspathodon_chrysurus";
    });
    journey.dice.Rig(devserver::Draw::Species, 0);
    // A reference into the game's live data, so the later check reads the new value without
    // fetching it again.
    int& position = journey.Data().meta.currentCompetition.competition_position;
    EXPECT_EQ(position, 0);
    LandAFish(journey);
    EXPECT_GT(position, 0) << "it takes part";
    // Compares the whole list of pushes, so a second update for the same fish would fail too. The
    // expected text is built from the position the game holds, which ties the two together.
    EXPECT_THAT(journey.network.pushes,
                ElementsAre(fmt::format(
                    R"({{"competition_position":{},"response":"competition_update"}})", position)));
}

}  // namespace
}  // namespace brinvale
