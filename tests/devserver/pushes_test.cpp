#include "server_fixture.h"

namespace brinvale::devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Json notCompeting = {{"response", "competition_update"}, {"competition_position", 0}};

Json Message(const std::string& name, int number) {
    return {{"response", name}, {"number", number}};
}

struct Pushing : NewPlayer {
    Json Land() {
        dice.Rig(Draw::Bite, 1);
        Cast();
        return Catch();
    }
    void PushNumber(int number) { server.Push(id, Message("note", number).dump()); }
};

TEST_F(Pushing, ALandedFishTellsTheCompetitionPositionAfterItsReply) {
    dice.Rig(Draw::Bite, 1);
    Cast();
    EXPECT_THAT(Pushed(), IsEmpty()) << "a cast moves nobody";
    EXPECT_TRUE(Catch().contains("fish"));
    EXPECT_THAT(Pushed(), ElementsAre(notCompeting));
    EXPECT_THAT(Pushed(), IsEmpty()) << "each push goes once";

    // Nothing moves the player in the competition.
    dice.Rig(Draw::Bite, 1);
    Cast();
    Catch(false);
    EXPECT_EQ(Refused("fish_catch", {{"fish_caught", "1"}}), "no_cast");
    EXPECT_THAT(Pushed(), IsEmpty());
}

TEST_F(Pushing, ARepeatedCatchIsNotToldAgain) {
    Land();
    Pushed();
    EXPECT_TRUE(Catch().contains("fish")) << "the same report again";
    EXPECT_THAT(Pushed(), IsEmpty());

    // Nor when the reply is served again after a reconnect.
    Land();
    Reconnect();
    EXPECT_THAT(Pushed(), ElementsAre(notCompeting)) << "what the old connection did not take";
    EXPECT_TRUE(Catch().contains("fish"));
    EXPECT_THAT(Pushed(), IsEmpty());
}

TEST_F(Pushing, AFormPostPushesToTheSocket) {
    dice.Rig(Draw::Bite, 1);
    Post("/fish_cast", {{"big_fish_bonus", "0"}, {"boosters", ""}});
    EXPECT_TRUE(Post("/fish_catch", {{"fish_caught", "1"}}).contains("fish"));
    EXPECT_THAT(Pushed(), ElementsAre(notCompeting));
}

TEST_F(Pushing, GoesToTheNewestSessionInOrderAndSurvivesAReconnect) {
    PushNumber(1);
    GameServer::Session& old = *connection;
    // Signed in, but not yet the player's newest session.
    auto newer = std::make_unique<GameServer::Session>(server);
    PushNumber(2);
    newer->Answer(Json{{"request", "user_auth"},
                       {"user_id", credentials["user_id"]},
                       {"access_token", credentials["access_token"]}}
                      .dump());
    EXPECT_THAT(old.TakePushes(), IsEmpty()) << "the old one takes nothing";
    PushNumber(3);

    const std::unique_ptr<GameServer::Session> dropped =
        std::exchange(connection, std::move(newer));
    EXPECT_THAT(Pushed(), ElementsAre(Message("note", 1), Message("note", 2), Message("note", 3)));

    // While the player has no connection, and through the sign-in and reload that follow.
    connection.reset();
    PushNumber(4);
    Reconnect();
    PushNumber(5);
    EXPECT_THAT(Pushed(), ElementsAre(Message("note", 4), Message("note", 5)));
}

TEST_F(Pushing, WaitsForAPlayerWhoHasNeverSignedIn) {
    const Json other = Post("/user_register");
    const PlayerId otherId = std::stoll(other["user_id"].get<std::string>());
    for (int number = 0; number < 1001; ++number) {
        server.Push(otherId, Message("note", number).dump());
    }
    EXPECT_THAT(Pushed(), IsEmpty()) << "not to another player";

    GameServer::Session fresh(server);
    EXPECT_THAT(fresh.TakePushes(), IsEmpty());
    fresh.Answer(Json{{"request", "user_auth"},
                      {"user_id", other["user_id"]},
                      {"access_token", other["access_token"]}}
                     .dump());
    const std::vector<std::string> waiting = fresh.TakePushes();
    ASSERT_EQ(waiting.size(), 1000u) << "the oldest one is dropped";
    EXPECT_EQ(Json::parse(waiting.front()), Message("note", 1));
    EXPECT_EQ(Json::parse(waiting.back()), Message("note", 1000));
}

TEST_F(Pushing, StepsRunWhatCameDueOnTheClock) {
    std::vector<std::pair<int64_t, int64_t>> steps;
    server.AddStepper([&](Tick& tick) {
        steps.emplace_back(tick.since, tick.now);
        if (tick.Passed(mondayNoon + 1)) tick.pushes.Push(id, "note", {{"number", 1}});
    });
    // A stepper that fails keeps nothing of its work, and the next still runs.
    server.AddStepper([&](Tick& tick) {
        tick.store.Edit(id, [](Player& player) { player.owned["gold"] += 1; });
        tick.pushes.Push(id, "note", {{"number", 2}});
        if (tick.now == mondayNoon + 1) throw std::runtime_error("the stepper failed");
    });
    const int gold = Count("gold");

    server.Step();
    EXPECT_THAT(Pushed(), ElementsAre(Message("note", 2)));
    now += 1;
    server.Step();
    EXPECT_EQ(Count("gold"), gold + 1);
    EXPECT_THAT(Pushed(), ElementsAre(Message("note", 1)));
    now += 5;
    server.Step();
    EXPECT_THAT(Pushed(), ElementsAre(Message("note", 2)));
    EXPECT_EQ(Count("gold"), gold + 2);

    using Span = std::pair<int64_t, int64_t>;
    EXPECT_THAT(steps, ElementsAre(Span(mondayNoon, mondayNoon), Span(mondayNoon, mondayNoon + 1),
                                   Span(mondayNoon + 1, mondayNoon + 6)));
}

}  // namespace
}  // namespace brinvale::devserver
