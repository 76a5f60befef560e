/*
 * Checks the messages the server sends a player unasked: who gets them, in which order and when.
 * They wait for their player until the newest signed-in session takes them, which the tests do
 * through Pushed or TakePushes. Messages come from a landed competition fish, from a direct
 * server.Push, or from work done in server.Step as the clock moves. Pushing adds helpers that hook
 * a competition fish and read the player's place.
 */
#include "server_fixture.h"

#include <cmath>

namespace brinvale::devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Json Message(const std::string& name, int number) {
    return {{"response", name}, {"number", number}};
}

// A position of -1 tells that the competition has ended for the player.
Json Position(int position) {
    return {{"response", "competition_update"}, {"competition_position", position}};
}

struct Pushing : NewPlayer {
    /// Hooks one of the day's three fish of the competition.
    void HookCompetitionFish(int stars) {
        const std::string fish = Ask("competition_rankings")["fishes"][0];
        store.Edit(id, [&](Player& player) { player.cast = {true, fish, stars, 0.2}; });
    }
    // Finds the row marked as the player's own and returns its place, counted from 1, or 0 when
    // there is no such row.
    int Place() {
        const Json standings = Ask("competition_rankings");
        for (const Json& row : standings["rankings"]) {
            if (row["self"] == true) return row["pos"];
        }
        return 0;
    }
    void PushNumber(int number) { server.Push(id, Message("note", number).dump()); }
};

TEST_F(Pushing, ALandedFishTellsTheCompetitionPositionAfterItsReply) {
    dice.Rig(Draw::Bite, 1);
    Cast();
    EXPECT_THAT(Pushed(), IsEmpty()) << "a cast moves nobody";
    HookCompetitionFish(9);
    EXPECT_TRUE(Catch().contains("fish"));
    const std::vector<Json> pushed = Pushed();
    EXPECT_THAT(pushed, ElementsAre(Position(Place())));
    EXPECT_GT(Place(), 0);
    EXPECT_THAT(Pushed(), IsEmpty()) << "each push goes once";

    // Nothing moves the player in the competition.
    HookCompetitionFish(2);
    Catch();
    dice.Rig(Draw::Bite, 1);
    Cast();
    Catch(false);
    EXPECT_EQ(Refused("fish_catch", {{"fish_caught", "1"}}), "no_cast");
    EXPECT_THAT(Pushed(), IsEmpty());
}

TEST_F(Pushing, ARepeatedCatchIsNotToldAgain) {
    HookCompetitionFish(3);
    Catch();
    // Empties the queue, so that the check below sees only what the repeated report adds.
    Pushed();
    EXPECT_TRUE(Catch().contains("fish")) << "the same report again";
    EXPECT_THAT(Pushed(), IsEmpty());

    // Nor when the reply is served again after a reconnect.
    HookCompetitionFish(10);
    Catch();
    Reconnect();
    EXPECT_THAT(Pushed(), ElementsAre(Position(Place()))) << "what the old connection did not take";
    EXPECT_TRUE(Catch().contains("fish"));
    EXPECT_THAT(Pushed(), IsEmpty());
}

TEST_F(Pushing, AFormPostPushesToTheSocket) {
    HookCompetitionFish(9);
    // The catch is reported outside the socket, yet its push has to reach the player's session
    // there.
    EXPECT_TRUE(Post("/fish_catch", {{"fish_caught", "1"}}).contains("fish"));
    EXPECT_THAT(Pushed(), ElementsAre(Position(Place())));
}

TEST_F(Pushing, TellsOfEachOvertakingWithinAMinuteAndOfTheEndAtMidnight) {
    // One minute after the next midnight, so the test covers almost a whole day of the
    // competition. Whole minutes matter too: steps of 60 s then land exactly on midnight, where
    // the loop ends.
    now += day - now % day + 60;
    HookCompetitionFish(3);
    Catch();
    EXPECT_THAT(Pushed(), ElementsAre(Position(1)));
    int last = 1, moves = 0;
    for (now += 60; now % day != 0; now += 60) {
        server.Step();
        const std::vector<Json> pushed = Pushed();
        // Asking for the rankings tells the place too, so it is done seldom.
        if (pushed.empty() && now % 600 != 0) continue;
        const int place = Place();
        for (const Json& push : pushed) {
            EXPECT_EQ(push, Position(place));
            // The place has to grow with each push, so two pushes for the same place in one step
            // would fail as well.
            EXPECT_GT(place, last) << "only overtaken";
            last = place;
            ++moves;
        }
        EXPECT_EQ(place, last) << "told within the minute, at " << now % day;
    }
    // Ten stars a fish at the day's start: the rival in place k ends with 30 x (0.95 - 0.9 k / 29).
    int ahead = 0;
    // Rivals 0 to 26 end above the player's 3 stars: number 26 reaches 4.29, rounded down to 4,
    // while number 27 reaches 3.36, which only ties. That makes 27 ahead and the player 28th.
    for (int k = 0; k < 29; ++k) ahead += std::floor(30 * (0.95 - 0.9 * k / 29)) > 3;
    EXPECT_EQ(last, ahead + 1);
    EXPECT_GT(moves, 5);

    server.Step();
    EXPECT_THAT(Pushed(), ElementsAre(Position(-1))) << "ended at midnight";
    EXPECT_EQ(Ask("user_data")["competition_position"], -1);
    now += 60;
    server.Step();
    EXPECT_THAT(Pushed(), IsEmpty());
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

    // Holds the older session until the test ends, so the new one receives all three notes while
    // the other still exists.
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
    // Sends numbers 0 to 1000, one more than the 1000 that are kept, so 0 is dropped and 1 to 1000
    // remain in order.
    for (int number = 0; number < 1001; ++number) {
        server.Push(otherId, Message("note", number).dump());
    }
    EXPECT_THAT(Pushed(), IsEmpty()) << "not to another player";

    GameServer::Session fresh(server);
    // A session that has not signed in belongs to no player yet, so it takes nothing.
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
        // True for the step in which the clock reaches that second, from mondayNoon to mondayNoon
        // + 1. The later step starts at that second and does not count it again.
        if (tick.Passed(mondayNoon + 1)) tick.pushes.Push(id, "note", {{"number", 1}});
    });
    // A stepper that fails keeps nothing of its work, and the next still runs.
    server.AddStepper([&](Tick& tick) {
        tick.store.Edit(id, [](Player& player) { player.owned["gold"] += 1; });
        tick.pushes.Push(id, "note", {{"number", 2}});
        // Thrown after the edit and the push, so both have to be undone. Over the three steps the
        // gold grows by 1, 0 and 1, and note 2 is missing from the second.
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
    // Each step starts where the one before ended, even after a stepper failed, so the failed
    // second is not run again. The first step spans no time.
    EXPECT_THAT(steps, ElementsAre(Span(mondayNoon, mondayNoon), Span(mondayNoon, mondayNoon + 1),
                                   Span(mondayNoon + 1, mondayNoon + 6)));
}

}  // namespace
}  // namespace brinvale::devserver
