/*
 * Tests a cast from the gauge to the answer: how the needle's miss becomes a bonus, what is sent,
 * and which events follow the reply. The fixture records the four possible outcomes of the wait in
 * heard, and the tests drive the session's events directly instead of tapping buttons.
 */
#include "attempt_stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

using testing::ElementsAre;

struct CastTest : testing::Test, AttemptStage {
    CastTest() {
        Record(session.delayFinishedEvent, "waited");
        Record(session.biteEvent, "bite");
        Record(session.noBiteEvent, "no bite");
        Record(session.onFirstBiteExplainerMustOpen, "explainer");
        data.account.playerSettings.Vibration = true;
        Build();
    }

    float AngleOf(std::string_view name) { return Named(name).LocalEulerAngles().z; }

    // Gives the time on the engine's clock from the reply to the first recorded event. It returns
    // after ten seconds even if nothing came, so callers check heard as well.
    float SecondsUntilTheAnswer(int delay, bool bite) {
        heard.clear();
        const double start = engine.clock.Now();
        Reply(delay, bite);
        RunUntil([this] { return !heard.empty(); }, 10);
        return static_cast<float>(engine.clock.Now() - start);
    }
};

TEST_F(CastTest, TheNeedlesMissDecidesBonusDeviationAndPraise) {
    // Up to 4 degrees either way is perfect, 4.5 to 14 is nice and 15 earns nothing. A miss of 359
    // is a full turn less 1, so it counts as -1.
    const struct {
        float miss;
        int bonus;
        float deviation;
        std::string praise;
    } cases[] = {
        {0, 10, 0, "cast_bonus_perfect"},
        {-4, 10, 0, "cast_bonus_perfect"},
        {359, 10, 0, "cast_bonus_perfect"},
        {4.5f, 5, 0.1f, "cast_bonus_nice"},
        {-14, 5, 0.1f, "cast_bonus_nice"},
        {15, 0, 0.3f, ""},
        {-50, 0, 0.3f, ""},
    };
    for (const auto& stop : cases) {
        SCOPED_TRACE(stop.miss);
        device.shell.haptics.clear();
        CastMissingBy(stop.miss);
        RunFor(0.5f);
        EXPECT_EQ(casts.back().bonus, stop.bonus);
        EXPECT_EQ(session.throwInDeviation.Value, stop.deviation);
        EXPECT_EQ(Shows("CastBonus") ? TextOf("CastBonus") : "", stop.praise);
        EXPECT_EQ(device.shell.haptics.size(), stop.bonus == 10 ? 1u : 0u);
        // The praise needs time to go, or it would still show in a case that expects none.
        RunFor(2);
    }
}

TEST_F(CastTest, TheZoneTurnsTowardsTheAimAndStaysOnTheDial) {
    const Vector3 hub = Named("Needle").Position();
    // The zone leans by the angle from the hub to the aim, positive to the left: atan(200 / 400) =
    // 26.57. For 900 across the angle would be about 66, so it stops at 36.
    for (const auto& [across, angle] :
         {std::pair{-200.0f, 26.57f}, {200, -26.57f}, {-900, 36}, {900, -36}}) {
        session.pointer2DPosition.SetValue(hub + Vector3(across, 400, 0));
        session.startCastButtonPressed.Raise();
        EXPECT_NEAR(AngleOf("TargetZone"), angle, 0.01f);
    }
}

TEST_F(CastTest, TheNeedleSwingsFromEndToEndUntilTheCast) {
    session.startCastButtonPressed.Raise();
    // The comparison is exact, so the needle has to land on its end and not merely pass it.
    for (const float end : {-52.0f, 52.0f, -52.0f})
        EXPECT_TRUE(RunUntil([&] { return AngleOf("Needle") == end; }, 1.3f));

    // Leaves the end of the swing, so that a needle that kept moving would show a different angle.
    RunFor(0.3f);
    session.castButtonPressed.Raise();
    const float stopped = AngleOf("Needle");
    RunFor(1);
    EXPECT_EQ(AngleOf("Needle"), stopped);
    EXPECT_FALSE(Shows("CastGauge"));
}

TEST_F(CastTest, NamesOnlyTheBoostersThatAreOnAndInStockAndNoOldDuel) {
    data.duels.duelFound.duel_id = "over";
    // The numbers are the stock and the flags tell what is switched on, both in the order weight,
    // bite, speed. A booster is sent when it has both, so a stock of 0 drops the bite booster in
    // the second case.
    const std::pair<SOBoosters, std::string> cases[] = {
        {{1, 1, 1, true, true, true}, "booster_weight,booster_bite,booster_speed"},
        {{2, 0, 2, true, true, true}, "booster_weight,booster_speed"},
        {{2, 2, 2, false, false, true}, "booster_speed"},
        {{2, 2, 2, false, false, false}, ""},
    };
    for (const auto& [boosters, sent] : cases) {
        data.fishing.playerBoosters = boosters;
        CastMissingBy(0);
        EXPECT_EQ(casts.back().boosters, sent);
        EXPECT_EQ(casts.back().duelId, "");
    }
}

TEST_F(CastTest, WaitsHalfASecondLessThanTheDelayAndNeverForEver) {
    // A delay of 3 gives 3 - 0.5 = 2.5 seconds. Delays below 1 are treated as 1, so 0 and -4 still
    // wait half a second.
    for (const auto& [delay, seconds] : {std::pair{3, 2.5f}, {1, 0.5f}, {0, 0.5f}, {-4, 0.5f}}) {
        EXPECT_NEAR(SecondsUntilTheAnswer(delay, false), seconds, 0.05f);
        EXPECT_THAT(heard, ElementsAre("waited", "no bite"));
    }
    EXPECT_EQ(TextOf("BiteResult"), "waiting_for_a_bait_no_bite");
}

TEST_F(CastTest, OnlyTheVeryFirstBiteOfABeginnerOpensTheExplainer) {
    auto& locations = data.worldmap.locationsListScriptable.locations;
    // Two unlocked locations already make the player no beginner, even with nothing caught.
    locations = {{.unlocked = true}, {.unlocked = true}};
    SecondsUntilTheAnswer(1, true);
    EXPECT_THAT(heard, ElementsAre("waited", "bite"));
    EXPECT_EQ(TextOf("BiteResult"), "fish_bite_lbl");
    EXPECT_THAT(device.shell.haptics, ElementsAre(Haptic::HeavyImpact));

    locations.pop_back();
    data.worldmap.locationFishList.totalCaught = 1;
    SecondsUntilTheAnswer(1, true);
    EXPECT_THAT(heard, ElementsAre("waited", "bite"));

    data.worldmap.locationFishList.totalCaught = 0;
    // A reply without a bite does not use up the explainer, which still opens at the next one.
    SecondsUntilTheAnswer(1, false);
    SecondsUntilTheAnswer(1, true);
    EXPECT_THAT(heard, ElementsAre("explainer"));
    // The conditions are unchanged, but the explainer has been shown once, so the bite goes
    // straight through.
    SecondsUntilTheAnswer(1, true);
    EXPECT_THAT(heard, ElementsAre("waited", "bite"));
}

}  // namespace
}  // namespace brinvale
