/*
 * Tests the screen that presents a caught fish: the star count, the ribbon and notices, the flying
 * tokens and the moment the player's currencies grow. A test calls BuildScreen once, then Present
 * for a catch, waits for recorded events with SecondsUntil, and closes the screen with Proceed.
 * Currencies carry over from one catch to the next within a test, so expected totals add up. The
 * duel fixture adds the notices that tell whether the catch counted.
 */
#include <gmock/gmock.h>

#include "attempt_stage.h"
#include "economy/flying/flying_3d_manager.h"
#include "economy/flying/flying_view.h"
#include "fishing/quality/stars_bar.h"
#include "fishing/result/result_view.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "foundations/sound/sound_player.h"
#include "scenes/fishing_place.h"

namespace brinvale {
namespace {

using testing::ElementsAre;

// The defaults beat the old record by 37 - 25 = 12 stars, so a plain Catch is a new record of a
// known species.
struct Catch {
    std::uint32_t stars = 37;
    std::uint32_t record = 25;
    bool legendary = false;
    bool inTank = true;
    std::string name = "grunt";
};

/// The catch screen for a player with 100 stars, 40 of them won here, and 2 pearls.
struct CatchScreenTest : testing::Test, AttemptStage {
    void BuildScreen(RedRibbonAppearance ribbon = RedRibbonAppearance::ShowAfterLimit) {
        data.foundation.language.SetLanguage({{"fish_grunt", "Grunt"},
                                              {"fish_caught_new_stars_format", "{0} stars"},
                                              {"fish_caught_new_stars_one_star_format", "{0} star"},
                                              {"fish_caught_duel_new_stars", "+{0}!"}});
        data.currencies.playerStars.Value = 100;
        data.worldmap.playerLocationStars.Value = 40;
        data.currencies.playerPearls.Value = 2;
        BuildSoundPlayer(scene);
        scene.Build("Fishing", [&](SceneObject& root) {
            SceneObject& main = ui::NewCanvas(root, "Main", data.foundation, theme::order::Main);
            flying = &BuildFlyingCurrency(main);
            // The tokens need somewhere to fly, and the canvas itself will do, since the tests
            // look at launches, arrivals and timing and not at the path.
            flying->targets[Currencies::Star] = main;
            flying->pearlTargets = {main, main};
            AddDuelCatchNotices(BuildCatchResult(main, *flying, data, session, ribbon),
                                session.place, data);
        });
        // The launches are written down in order, a star as * and a pearl as o, so one string
        // checks both the number and the sequence.
        flying->onLaunched[Currencies::Star].Add(scene, [this] { tokens += '*'; });
        flying->onLaunched[Currencies::LegendaryPearl].Add(scene, [this] { tokens += 'o'; });
        Record(session.notifyDuelTopManagerNewStars, "counting");
        Record(session.fishCaughtAnimationsEndedEvent, "counted");
        Record(session.onTapToContinue, "skipped");
        Record(session.showProceedBtnAfterFlyingCurrencies, "proceed");
        RunFrames(2);
    }

    void Present(const Catch& fish) {
        FishingData& reply = data.fishing;
        // The numbers are unsigned, so a plain subtraction would wrap when the catch is below the
        // record. With 20 stars and a record of 25, max gives 25 - 25 = 0.
        const std::uint32_t gain = std::max(fish.stars, fish.record) - fish.record;
        reply.fishCaughtName.Value = fish.name;
        reply.fishCaughtStars.Value = fish.stars;
        reply.fishCaughtStarsLastRecord.Value = fish.record;
        reply.fishCaughtIsLegendary.Value = fish.legendary;
        reply.fishCaughtInTank.Value = fish.inTank;
        reply.fishCaughtWeight.Value = 2.5f;
        // The reply carries new totals and not gains: 100 stars and a gain of 12 are sent as 112.
        // The counters themselves stay as they are, and the screen has to bring them up.
        reply.fishCatchStatsStars.Value = Counters()[0] + gain;
        reply.fishCatchLocationStars.Value = Counters()[1] + gain;
        reply.fishCatchStatsPearls.Value = Counters()[2] + fish.legendary;
        // Clearing comes before the events, so that anything raised during them is kept, and
        // nothing from the last catch can satisfy SecondsUntil.
        heard.clear();
        tokens.clear();
        reply.fishCatchResultsReceivedEvent.Raise();
        session.onFishPresented.Raise();
    }

    // It looks for the name anywhere in heard, so an event that came earlier in the same catch
    // also counts. If the event never comes, the expectation fails with its name.
    float SecondsUntil(const std::string& event) {
        const double start = engine.clock.Now();
        EXPECT_TRUE(RunUntil([&] { return std::ranges::count(heard, event) > 0; })) << event;
        return static_cast<float>(engine.clock.Now() - start);
    }

    void Proceed() {
        data.fishing.onProceedButtonPressed.Raise();
        // Gives the screen time to close before the next catch is presented.
        RunFor(0.6f);
    }

    // The order is the player's stars, the stars of this location, then the pearls. Present and
    // the expected triples rely on it.
    std::vector<std::uint32_t> Counters() const {
        return {data.currencies.playerStars.Value, data.worldmap.playerLocationStars.Value,
                data.currencies.playerPearls.Value};
    }

    // Runs after each test of this fixture and of the duel fixture, so an error collected by the
    // stage fails a test whose own checks pass.
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    Flying3dManager* flying = nullptr;
    std::string tokens;
};

TEST_F(CatchScreenTest, CountsUpARecordAndPaysItWhenTheTokensArrive) {
    BuildScreen();
    Present({});
    SecondsUntil("counting");
    RunFor(0.8f);
    EXPECT_EQ(TextOf("FishName"), "Grunt");
    // Caught halfway through the count, at 18 or 19 of 37. That is still below the record of 25,
    // so the ribbon must not show yet.
    EXPECT_THAT(TextOf("StarCount"), testing::MatchesRegex("1[89] stars"));
    EXPECT_FALSE(Shows("NewRecord"));

    SecondsUntil("counted");
    EXPECT_EQ(TextOf("StarCount"), "37 stars");
    EXPECT_TRUE(Shows("NewRecord"));
    EXPECT_EQ(TextOf("StarGain"), "+12");
    // The count on the screen has ended, but the currencies wait for the tokens to arrive.
    EXPECT_THAT(Counters(), ElementsAre(100, 40, 2));

    SecondsUntil("proceed");
    EXPECT_THAT(Counters(), ElementsAre(112, 52, 2));
    EXPECT_FALSE(Shows("Skip"));
}

TEST_F(CatchScreenTest, EachCatchShowsItsOwnNoticesAndWaitsForItsOwnTokens) {
    struct Case {
        Catch fish;
        std::string count;
        std::string tokens;
        float wait;
    };
    // With the default record of 25, the first catch gains 30 stars and a pearl, and the pearl
    // flies before five star tokens. A gain of 1 sends a single token. The last two stay below the
    // record, so nothing flies and the way on opens without a wait.
    const Case cases[] = {
        {{.stars = 55, .legendary = true}, "55 stars", "o*****", 3.55f},
        {{.stars = 1, .record = 0, .inTank = false}, "1 star", "*", 1.55f},
        {{.stars = 20}, "20 stars", "", 0},
        {{.stars = 0}, "0 stars", "", 0},
    };
    BuildScreen();
    int closed = 0;
    for (const Case& it : cases) {
        SCOPED_TRACE(it.count);
        Present(it.fish);
        SecondsUntil("counted");
        EXPECT_NEAR(SecondsUntil("proceed"), it.wait, 0.06f);
        EXPECT_EQ(tokens, it.tokens);
        EXPECT_EQ(TextOf("StarCount"), it.count);
        EXPECT_EQ(Shows("NewRecord"), it.fish.stars > it.fish.record);
        EXPECT_EQ(Shows("NewSpecies"), it.fish.record == 0);
        EXPECT_EQ(Shows("Legendary"), it.fish.legendary);
        EXPECT_EQ(Shows("PearlFound"), it.fish.legendary);
        EXPECT_EQ(Shows("InTank"), it.fish.inTank);
        EXPECT_EQ(Shows("Released"), !it.fish.inTank);

        Proceed();
        EXPECT_FALSE(Shows("FishCaughtScreen"));
        EXPECT_EQ(device.preferences.GetInt("NumberOfFishCaught"), ++closed);
    }
    // The gains add up over the four catches: 30 + 1 + 0 + 0 stars on 100 and on 40, and one pearl
    // on 2.
    EXPECT_THAT(Counters(), ElementsAre(131, 71, 3));
}

TEST_F(CatchScreenTest, TheRibbonCanWaitForTheEndOfTheCount) {
    BuildScreen(RedRibbonAppearance::ShowAfterAll);
    Present({});
    ASSERT_TRUE(RunUntil([&] { return Shows("NewRecord"); }));
    EXPECT_EQ(TextOf("StarCount"), "37 stars");
    // With ShowAfterAll the ribbon waits for the full number and then holds the end of the count
    // back for one more second.
    EXPECT_NEAR(SecondsUntil("counted"), 1, 0.05f);
}

TEST_F(CatchScreenTest, SkipAtAnyMomentShowsTheEndAndLeavesNothingPending) {
    BuildScreen(RedRibbonAppearance::ShowAfterAll);
    // In the entrance, the count, the wait after the ribbon, and the flights of pearl and stars.
    for (const float moment : {0.02f, 2.0f, 3.3f, 4.4f, 5.5f}) {
        SCOPED_TRACE(moment);
        // The rounds share one player, so what is paid is measured from the totals at the start of
        // the round.
        const auto before = Counters();
        const auto paid = ElementsAre(before[0] + 12, before[1] + 12, before[2] + 1);
        Present({.legendary = true});
        RunFor(moment);
        TapOn("Skip");
        RunFrame();
        EXPECT_THAT(Counters(), paid);
        EXPECT_TRUE(Shows("NewRecord") && Shows("Legendary") && !Shows("Skip"));
        // Skipping during the entrance must also bring the card to its full size.
        EXPECT_EQ(Named("Card").LocalScale().x, 1);

        const auto heardAtSkip = heard;
        // Eighty frames of 0.1 make 8 seconds, longer than the flights last. An animation left
        // running would change a text or a star in that time, and a pending callback would add to
        // heard.
        for (int frame = 0; frame < 80; ++frame) {
            ASSERT_EQ(TextOf("StarCount"), "37 stars");
            ASSERT_EQ(TextOf("Weight"), "2<size=88%>.50000 KG</size>");
            // A star in the bar stands for 10 points, so 37 fills three and leaves the fourth, at
            // index 3, at 0.7.
            ASSERT_NEAR(Named("StarsBar").Get<StarsBar>().Items()[3].NewFillAmount(), 0.7f, 1e-4f);
            RunFrame(0.1f);
        }
        EXPECT_EQ(heard, heardAtSkip);
        EXPECT_THAT(heard, testing::Contains("proceed").Times(1));
        EXPECT_THAT(heard, testing::Contains("counting").Times(1));
        EXPECT_THAT(Counters(), paid);
        Proceed();
    }
}

TEST_F(CatchScreenTest, ALaterPearlTokenDoesNotBringBackSpentPearls) {
    BuildScreen();
    Present({.legendary = true});
    SecondsUntil("proceed");
    Proceed();
    data.currencies.playerPearls.SetValue(0);
    // The pearl was paid before the screen closed. Another arrival must not write the old reply's
    // total over the 0 left after spending.
    flying->onArrived[Currencies::LegendaryPearl].Invoke();
    EXPECT_EQ(data.currencies.playerPearls.Value, 0u);
}

struct DuelCatchTest : CatchScreenTest {
    DuelCatchTest() {
        data.foundation.fishingGameStatus.Value = FishingGameStatus::Duel;
        data.duels.duelFound.your_fish = "grunt";
        data.duels.duelFound.opponent_fish = "moray";
    }

    // Joins the texts of the notices that show, so two at once give a string that matches no case,
    // and none gives an empty one.
    std::string Notice() {
        std::string shown;
        for (const char* name : {"NotADuelFish", "NoNewDuelStars", "NewDuelStars"})
            shown += Shows(name) ? TextOf(name) : "";
        return shown;
    }

    // Counts the sounds since the test began, as the list is not cleared between catches. That is
    // why the cases hold running totals.
    int DuelStarSounds() const {
        return static_cast<int>(std::ranges::count_if(device.audio.played, [](const auto& sound) {
            return sound.name.ends_with("sfx_055_duel_star");
        }));
    }
};

TEST_F(DuelCatchTest, SaysWhetherTheCatchCounted) {
    struct Case {
        std::string fish;
        std::string status;
        int lastRecord;
        std::string notice;
        int soundsSoFar;
    };
    // The player's own duel fish is compared with the first star total and the opponent's with the
    // second: 30 - 12 = 18 for the grunt, 9 - 8 = 1 for the moray. A gain of 0, or a duel fish
    // that is neither of the two, reads as no new stars. The sound comes with a gain.
    const Case cases[] = {
        {"grunt", "duel_fish", 12, "+18 stars!", 1},
        {"snook", "regular_fish", 0, "fish_caught_duel_not_duel_fish", 1},
        {"moray", "duel_fish", 8, "+1 star!", 2},
        {"moray", "duel_fish", 9, "fish_caught_duel_no_new_stars", 2},
        {"snook", "duel_fish", 0, "fish_caught_duel_no_new_stars", 2},
    };
    // The duel is already in its fishing phase when the screen is built, so no event is needed to
    // turn the notices on.
    data.duels.duelFound.phase = "fishing";
    BuildScreen();
    SOPlayerDuelCatch& result = data.duels.playerDuelCatch;
    result.your_stars_1 = 30;
    result.your_stars_2 = 9;
    for (const Case& it : cases) {
        result.duel_status = it.status;
        result.duel_last_record = it.lastRecord;
        // Three stars stay below the record of 25, so no star tokens delay the notice.
        Present({.stars = 3, .name = it.fish});
        SecondsUntil("proceed");
        EXPECT_EQ(Notice(), it.notice);
        EXPECT_EQ(DuelStarSounds(), it.soundsSoFar) << it.notice;
        Proceed();
    }
}

TEST_F(DuelCatchTest, NoticesShowOnlyWhileTheDuelIsOnAndNoPearlFlies) {
    BuildScreen();
    const auto noticesShow = [&] {
        Present({.stars = 3, .legendary = true});
        SecondsUntil("proceed");
        // The catch is legendary, which outside a duel launches a pearl. The fixture's status is a
        // duel throughout, so none flies, even before and after the fishing phase.
        EXPECT_EQ(tokens, "");
        const bool shown = Shows("DuelNotices");
        Proceed();
        return shown;
    };
    EXPECT_FALSE(noticesShow());
    data.duels.onDuelPhaseUpdatedToFishing.Raise();
    EXPECT_TRUE(noticesShow());
    data.duels.onDuelHasFinished.Raise();
    EXPECT_FALSE(noticesShow());
}

}  // namespace
}  // namespace brinvale
