/*
 * Plays fishing, duels, the competition and some scene components against a scripted server. A
 * message pushed into Gateway changes the game data and raises events, while the client's own
 * requests pile up as frames until a test takes them. The fixture holds references into that data,
 * so a test can set a state by hand and read the outcome in the same place.
 */
#include "gateway.h"
#include "server/callers.h"
#include "server/operations/fishing.h"
#include "server/operations/meta.h"
#include "server/operations/town.h"
#include "server/operations/worldmap.h"

namespace brinvale {
namespace {

using testing::ElementsAre;

/// A signed-in player, and the data of fishing and duels.
struct Play : testing::Test {
    // Runs once all the members below are initialised, so the reporter is already in the scene at
    // sign-in.
    Play() { gateway.SignIn(); }

    void Cast() {
        gateway->Operations<FishingOperations>().FishCast(0, "");
        gateway.Push("fish_cast");
        // Drops the request of the cast, so that the frames a test takes next hold only what came
        // after it.
        gateway.TakeFrames();
    }

    // Must stay the first member: the references below are bound to its data, and the reporter is
    // built from its stage and operations.
    Gateway gateway;
    FishingData& fishing = gateway.data.fishing;
    DuelsData& duels = gateway.data.duels;
    SODuelFound& duel = duels.duelFound;
    FishingGameStatus& status = gateway.data.foundation.fishingGameStatus.Value;
    FishCatchedServerManager& reporter = gateway.stage.scene.Add<FishCatchedServerManager>(
        gateway.data, gateway->Operations<FishingOperations>());
};

TEST_F(Play, ACatchIsSentOnceWithTheEndOfTheFightLog) {
    // The log is cut from the front to its last 5000 characters, not bytes: é takes two bytes in
    // UTF-8, so a limit in bytes would send only half of this tail.
    std::string tail;
    for (int count = 0; count < 5000; ++count) tail += "é";
    fishing.joystickLog.Value = "cut off" + tail;
    Cast();
    reporter.OnFishCatched();
    reporter.OnFishCatched();
    EXPECT_THAT(gateway.TakeFrames(),
                ElementsAre(R"({"request":"fish_catch","fish_caught":"1","minigame_log":")" + tail +
                            "\"}"));
    EXPECT_EQ(fishing.joystickLog.Value, "");
    EXPECT_EQ(fishing.playerCaughtFish.Value, 1u);

    // Count returns a reference to a running count; a plain int would keep the value it had here.
    const int& landed = gateway.Count(fishing.fishCatchResultsReceivedEvent);
    const int& timers = gateway.Count(gateway.data.town.onTownTimerResponseReceived);
    gateway.data.worldmap.locationsListScriptable.locations = {{.unlocked = true}};
    // The duel's score is passed over because the status is not Duel, and with no town_timer key
    // the timer event is not raised.
    gateway.Push("fish_catch", R"("fish":{"name":"pike","weight":2.5,"in_order":true},)"
                               R"("stats":{"stars":9},"duel":{"your_stars_1":4})");
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(timers, 0);
    EXPECT_EQ(fishing.fishCaughtWeight.Value, 2.5f);
    EXPECT_EQ(gateway.data.currencies.instantPlayerStars.Value, 9u);
    EXPECT_EQ(gateway.data.currencies.playerStars.Value, 0u);
    EXPECT_TRUE(gateway.data.meta.orderBoard.fish_in_order);
    EXPECT_EQ(duel.your_stars_1, 0);
    EXPECT_EQ(gateway.stage.Logged("Analytics event: CaughtFirstFish"), 1);
}

TEST_F(Play, InADuelACatchScoresAndAnEscapeIsNotRead) {
    status = FishingGameStatus::Duel;
    duel.duel_id = "d1";
    // Pushed twice below: after the escape its score is left unread, after the catch it sets 4
    // stars.
    constexpr std::string_view reply = R"("duel":{"your_stars_1":4},"town_timer":-1)";
    Cast();
    reporter.OnFishScaped();
    EXPECT_THAT(
        gateway.TakeFrames(),
        ElementsAre(
            R"({"request":"fish_catch","fish_caught":"0","minigame_log":"","duel_id":"d1"})"));
    gateway.Push("fish_catch", reply);
    EXPECT_EQ(duel.your_stars_1, 0);

    Cast();
    reporter.OnFishCatched();
    gateway.Push("fish_catch", reply);
    EXPECT_EQ(duel.your_stars_1, 4);
    EXPECT_EQ(gateway.data.town.townTimer.Value, -1);
}

TEST_F(Play, ADuelRunsFromFoundToFinished) {
    const int& fishingBegan = gateway.Count(duels.onDuelPhaseUpdatedToFishing);
    const int& opponentCatches = gateway.Count(duels.onOpponentHasCaught);
    gateway.Push("search_active");
    EXPECT_EQ(status, FishingGameStatus::Matchmaking);
    gateway.Push("duel_found", R"("duel_id":"d1","location":"belize","opponent":"Bo")");
    gateway.Push("duel_fish", R"("opponent_fish":"koi")");
    gateway.Push("duel_phase_update",
                 R"("duel_id":"d1","phase":"buy_bait","equipment":{"level":3},)"
                 R"("opponent_bait":{"bait_name":"bait_koi","bait_amount":6})");
    // Comes before the status is Duel, so it is not counted as a catch of the opponent; the same
    // message is read once the status is set.
    gateway.Push("duel_game_update", R"("duel":{"opponent_stars_1":9})");
    gateway.Push("duel_phase_update",
                 R"("duel_id":"d1","phase":"fishing","selected_bait":"bait_koi","timer":90)");
    EXPECT_EQ(fishingBegan, 1);
    EXPECT_EQ(opponentCatches, 0);
    EXPECT_EQ(duel.location, "belize");
    EXPECT_EQ(duel.opponent_fish, "koi");
    EXPECT_EQ(duel.equipment.value().level, 3);
    // The message that selects the bait gives no amount; the 6 comes from the bait_koi sent with
    // the buy_bait phase.
    EXPECT_EQ(fishing.playerSelectedBait.bait.amount, 6);
    EXPECT_EQ(SecondsUntil(gateway.stage.device.wallClock, duel.timerDate), 90);

    status = FishingGameStatus::Duel;
    gateway.Push("duel_game_update", R"("duel":{"opponent_stars_1":9})");
    gateway.Push("chat_receive", R"("duel_id":"d1","message":"gg")");
    gateway.Push("duel_finished", R"("duel_id":"d1","your_result":"lose")");
    EXPECT_EQ(duel.opponent_stars_1, 9);
    EXPECT_EQ(duels.duelChat.opponentMessage, "gg");
    EXPECT_EQ(duel.your_result, "lose");
}

TEST_F(Play, NewsOfAnotherDuelChangesNothing) {
    duel.duel_id = "d1";
    duel.phase = "buy_bait";
    const int& phases = gateway.Count(duels.onDuelPhaseUpdatedToBuyBait);
    const int& ends = gateway.Count(duels.onDuelHasFinished);
    const int& chats = gateway.Count(duels.onOpponentHasSentAChatMessage);
    // These name d0 while d1 is held, so no event may be raised, even though the phase sent equals
    // the phase held.
    for (const char* push : {"duel_phase_update", "duel_finished", "chat_receive"}) {
        gateway.Push(push, R"("duel_id":"d0","phase":"buy_bait")");
    }
    gateway.Push("duel_active", R"("duel_id":"d0","timer":"unreadable")");
    EXPECT_EQ(phases + ends + chats, 0);
    EXPECT_EQ(status, FishingGameStatus::Normal);
    EXPECT_FALSE(gateway->IsInActiveDuelProcess());

    // With no duel held, there is no id for d0 to differ from, so its end is accepted and its id
    // kept.
    duel.Clear();
    gateway.Push("duel_finished", R"("duel_id":"d0")");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(duel.duel_id, "d0");
    EXPECT_EQ(status, FishingGameStatus::Duel);
}

TEST_F(Play, ADuelTakenOverAtSignInMovesTheStatusItself) {
    gateway.Push("duel_active",
                 R"("duel_id":"d1","phase":"buy_bait","your_bait":{"gold":2},"your_country":"se")");
    EXPECT_EQ(status, FishingGameStatus::Matchmaking);
    EXPECT_EQ(duel.your_bait.gold, 2);
    EXPECT_EQ(duel.your_country, "");

    // Here the messages alone move the status, from Matchmaking in buy_bait to Duel in
    // load_location. The active process is over once fishing begins.
    gateway.Push("duel_phase_update", R"("duel_id":"d1","phase":"load_location")");
    EXPECT_EQ(status, FishingGameStatus::Duel);
    EXPECT_TRUE(gateway->IsInActiveDuelProcess());
    gateway.Push("duel_phase_update", R"("duel_id":"d1","phase":"fishing")");
    EXPECT_FALSE(gateway->IsInActiveDuelProcess());
}

TEST_F(Play, TheCompetitionTellsWhichWayThePlayerMoved) {
    const SOCurrentCompetition& competition = gateway.data.meta.currentCompetition;
    // A first position has nothing to be compared with. Going from 5 to 3 then counts as
    // increased, since the smaller number is the better place.
    gateway.Push("competition_update", R"("competition_position":5)");
    EXPECT_FALSE(competition.increased || competition.decreased);
    gateway.Push("competition_update", R"("competition_position":3)");
    EXPECT_TRUE(competition.increased);

    gateway->Operations<MetaOperations>().CompetitionRankings();
    gateway.Push("competition_rankings", R"("rankings":[{"pos":1}])");
    EXPECT_EQ(competition.competition_position, 3);
}

TEST_F(Play, SceneComponentsAskForWhatTheyNeed) {
    SceneObject& scene = gateway.stage.scene;
    scene.Add<UserBuildingsFishingMode>(gateway->Operations<TownOperations>());
    scene.Add<FishLabListCall>(gateway->Operations<WorldMapOperations>());
    gateway.stage.RunFrame();
    EXPECT_THAT(gateway.TakeNames(), ElementsAre("fish_lab_list", "user_buildings_2"));

    auto& shortcut =
        scene.Add<SwitchLocations>(gateway.data, gateway->Operations<WorldMapOperations>());
    // Exactly 9 stars send the request, so the counts on either side of it are tried as well.
    for (const unsigned stars : {8, 9, 10}) {
        gateway.data.currencies.playerStars.Value = stars;
        shortcut.Switch();
        EXPECT_EQ(gateway.TakeFrames(),
                  stars == 9 ? Frames{R"({"request":"location_select","location":"lake_george"})"}
                             : Frames{});
    }
}

}  // namespace
}  // namespace brinvale
