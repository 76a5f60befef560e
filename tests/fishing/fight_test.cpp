/*
 * Plays whole fights on a stage with the fight, the explainer and the dialog, driven by a
 * simulated player who presses and drags. Bite starts a fight and Play runs frames until a
 * recorded event ends it. In heard, caught is a landed fish, gone is a lost one whose window has
 * come up, and escaped follows once the player has closed that window. Fixed seeds make the runs
 * repeatable, and several seeds and frame rates show that the result does not hang on one of them.
 */
#include <gmock/gmock.h>

#include "attempt_stage.h"
#include "engine/world/particle_effect.h"
#include "fishing/explainer/explainer_view.h"
#include "fishing/fight/fight_view.h"
#include "fishing/fight/fish_hp.h"
#include "foundations/dialog/simple_dialog.h"
#include "foundations/kit/kit.h"
#include "support/reeling_player.h"

namespace brinvale {
namespace {

using testing::ElementsAre;

/// A fish of 8 stars and 130 hit points, for a practised player with a rod of power 30.
struct FightStage : AttemptStage {
    explicit FightStage(int seed = 1) {
        // The seed goes in before the components are built, so that no random number is drawn from
        // another sequence.
        engine.random = RandomSource(seed);
        data.foundation.language.SetLanguage({{"hp_bar_display_format", "{0} HP"}});
        data.fishing.fishCastStars.Value = 8;
        data.fishing.castResultBoosterSpeed.Value = 1;
        data.town.playerEquipment.equipment.max_power = 30;
        // Three fish caught is enough to get the dialog after an escape; with fewer the explainer
        // would open.
        device.preferences.SetInt("NumberOfFishCaught", 3);
        scene.Build("Fishing", [&](SceneObject& root) {
            SceneObject& main = ui::NewCanvas(root, "Main", data.foundation, theme::order::Main);
            Record(BuildFight(main, data, session).onFishScaped, "escaped");
            BuildExplainer(main, session);
            BuildSimpleDialog(main, [](const std::string&) {});
        });
        Record(data.fishing.onFishCatched, "caught");
        Record(session.fishEscapedSimpleDialogShown, "gone");
        RunFrames(2);
    }

    void Bite(float hp = 130) {
        heard.clear();
        // The hit points are set before the bite, which starts the fight with them.
        data.fishing.fishCastHP.Value = hp;
        session.biteEvent.Raise();
        RunFor(0.3f);
    }

    /// Plays to the end, and gives the seconds from the gauge's appearance.
    float Play(ReelingPlayer player, int framesPerSecond = 60) {
        int frames = 0;
        // Stops at the first recorded event, or after 60 seconds of the gauge. Frames before the
        // gauge appears are played but not counted.
        while (heard.empty() && frames < 60 * framesPerSecond) {
            player.Act();
            RunFrame(1.0f / static_cast<float>(framesPerSecond));
            frames += Named("TensionGauge").IsActive();
        }
        // The finger is lifted, so that the next press starts a new drag.
        Release();
        return static_cast<float>(frames) / static_cast<float>(framesPerSecond);
    }

    ReelingPlayer HoldingAt(float position) {
        ReelingPlayer player(engine);
        player.HoldAt(position);
        return player;
    }

    Vector2 OnTrack(float position) {
        const Rect track = Named("Track").Frame().WorldRect();
        // The reel's centre can move half of what the track leaves free: a track of 600 with a
        // reel of 100 gives 250 either way. Positions -1 and 1 therefore put the reel's edge on
        // the track's end, and larger values point beyond it.
        const float travel = (track.Height() - Named("Reel").Frame().WorldRect().Height()) / 2;
        return track.Center() + Vector2(0, position * travel);
    }

    // Unlike Shows, this ignores transparency and place, and asks just whether the window itself
    // is switched on.
    bool IsOpen(std::string_view window) { return Named(window).IsActive(); }
};

TEST(Fight, AnAttentivePlayerWinsInAboutEightSecondsAtAnyFrameRate) {
    for (const int framesPerSecond : {30, 60, 120}) {
        for (int seed = 1; seed <= 3; ++seed) {
            FightStage stage(seed);
            stage.Bite();
            EXPECT_NEAR(stage.Play(ReelingPlayer(stage.engine), framesPerSecond), 8.2, 0.3);
            // Gives the windows time to close, and a second outcome time to appear in heard if
            // there were one.
            stage.RunFor(1.1f);
            EXPECT_THAT(stage.heard, ElementsAre("caught"));
            EXPECT_EQ(stage.TextOf("HitPoints"), "0 HP");
            EXPECT_FALSE(stage.IsOpen("TensionGauge") || stage.IsOpen("ReelControl"));
            // About 82 lines in about 8.2 seconds are ten a second, at 30 frames as well as at
            // 120.
            EXPECT_NEAR(std::ranges::count(stage.data.fishing.joystickLog.Value, '\n'), 82, 3);
            EXPECT_THAT(stage.errors, ElementsAre());
        }
    }
}

TEST(Fight, APlayerWhoHoldsStillLosesWithinFourSeconds) {
    for (int seed = 1; seed <= 9; ++seed) {
        FightStage stage(seed);
        stage.Bite();
        // The remainder is taken before the shift, so seeds 1, 2 and 3 play at 60, 120 and 30
        // frames per second, and so on in turn.
        EXPECT_LT(stage.Play(stage.HoldingAt(0), 30 << seed % 3), 4);
        EXPECT_THAT(stage.heard, ElementsAre("gone"));
    }
}

TEST(Fight, TheSpeedBoosterShortensIt) {
    FightStage stage;
    // The booster is read when the fight starts, so it may change after the stage is built as long
    // as it is before Bite.
    stage.data.fishing.castResultBoosterSpeed.Value = 2;
    stage.Bite();
    EXPECT_NEAR(stage.Play(ReelingPlayer(stage.engine)), 130.0 / 33, 0.1);
}

TEST(Fight, AFishWithoutHitPointsIsCaughtAtOnce) {
    FightStage stage;
    stage.Bite(0);
    EXPECT_LT(stage.Play(ReelingPlayer(stage.engine)), 0.1);
    EXPECT_THAT(stage.heard, ElementsAre("caught"));
    // The share of hit points left would be 0 / 0 here. A result that is not a number would fail
    // this comparison.
    EXPECT_EQ(stage.session.fishHp_normalized.Value, 0);
}

TEST(Fight, ADuelIsFoughtWithItsOwnRodIfItLendsOne) {
    // The lent rod counts only in a duel. Without one, or outside a duel, the player's own rod of
    // 30 is used.
    const struct {
        FishingGameStatus status;
        std::optional<Equipment> lent;
        const char* line;
        const char* outcome;
    } cases[] = {{FishingGameStatus::Duel, Equipment{1, 900}, "of the duel: 900", "caught"},
                 {FishingGameStatus::Duel, std::nullopt, "of the player: 30", "gone"},
                 {FishingGameStatus::Normal, Equipment{1, 900}, "of the player: 30", "gone"}};
    for (const auto& [status, lent, line, outcome] : cases) {
        FightStage stage;
        stage.data.foundation.fishingGameStatus.Value = status;
        stage.data.duels.duelFound.equipment = lent;
        // Forty stars are well above a rod of 30, so even the attentive player loses, while for a
        // rod of 900 they are next to nothing. The outcome thus tells which rod was used.
        stage.data.fishing.fishCastStars.Value = 40;
        stage.Bite();
        stage.Play(ReelingPlayer(stage.engine));
        EXPECT_EQ(stage.Logged(line), 1);
        EXPECT_THAT(stage.heard, ElementsAre(outcome));
    }
}

TEST(Fight, AStrainedLineWarnsOfItsSideAndHealsTheFishUpToFull) {
    FightStage stage;
    stage.data.account.playerSettings.Vibration = true;
    for (const float side : {1.0f, -1.0f}) {
        stage.device.shell.haptics.clear();
        stage.Bite();
        stage.Play(stage.HoldingAt(side));
        EXPECT_EQ(stage.TextOf("TensionWarning"),
                  side > 0 ? "tension_bar_tension_too_high" : "tension_bar_tension_too_low");
        // Strain gives the fish hit points back, but not beyond the 130 it started with.
        EXPECT_EQ(stage.data.fishing.fishCastHP.Value, 130);
        EXPECT_EQ(stage.device.shell.haptics.size(), 2u) << "the warning and the escape";
        stage.RunFor(1.1f);
        // The second side is fought on the same stage, so the dialog has to be closed before the
        // next bite.
        stage.TapOn("Yes");
        stage.RunFor(0.5f);
    }
}

TEST(Escape, BeginnersGetTheExplainerAndOthersTheDialog) {
    // After a fight lost at the limit, fewer than three fish caught bring the explainer, whatever
    // the number of locations. When the reel was never taken up, there must also be exactly one
    // unlocked location, so 0 and 2 bring the dialog.
    const struct {
        bool atLimit;
        std::optional<int> caught;
        int locations;
        bool dialog;
    } cases[] = {{true, {}, 1, false},  {true, 2, 2, false},  {true, 3, 1, true},
                 {false, {}, 1, false}, {false, 2, 1, false}, {false, 3, 1, true},
                 {false, {}, 2, true},  {false, {}, 0, true}};
    for (const auto& [atLimit, caught, locations, dialog] : cases) {
        SCOPED_TRACE(testing::Message() << atLimit << caught.value_or(-1) << locations);
        FightStage stage;
        // Removes the count set by the stage, so that an empty value in the table means a missing
        // preference and not 3.
        stage.device.preferences.DeleteAll();
        if (caught) stage.device.preferences.SetInt("NumberOfFishCaught", *caught);
        stage.data.worldmap.locationsListScriptable.locations.assign(locations, {.unlocked = true});
        stage.Bite();
        if (atLimit) stage.Play(stage.HoldingAt(1));
        // Without a touch the fish leaves after ten seconds, so the wait has to be longer than
        // that.
        stage.RunFor(atLimit ? 1 : 10.5f);

        EXPECT_EQ(stage.IsOpen("SimpleDialog"), dialog);
        EXPECT_EQ(stage.IsOpen("Explainer"), !dialog);
        EXPECT_THAT(stage.heard, ElementsAre("gone"));
        if (dialog) {
            stage.Tap(stage.Named("SimpleDialog").FindDescendant("Close")->Position());
        } else {
            stage.TapOn("ExplainerButton");
        }
        // Longer than the ten seconds to take up the reel, so a countdown still running behind the
        // window would report a second escape.
        stage.RunFor(11);
        EXPECT_THAT(stage.heard, ElementsAre("gone", "escaped"));
        EXPECT_THAT(stage.device.shell.haptics, ElementsAre());
    }
}

TEST(Escape, TheFishCannotBeLandedBehindTheDialog) {
    FightStage stage;
    stage.Bite(10);
    // Held near the middle, this fish is as good as caught: 130 hit points last about 8 seconds,
    // so 10 last less than one. The three seconds after the dialog would be plenty to land it if
    // the fight went on.
    stage.Press(stage.OnTrack(0.01f));
    stage.RunFor(0.2f);
    stage.session.fishEscapedSimpleDialogShown.Raise();
    stage.RunFor(3);
    EXPECT_THAT(stage.heard, ElementsAre("gone"));
}

TEST(ReelControl, StartsInTheUpperHalfAndFollowsADragAnywhere) {
    FightStage stage;
    const float& position = stage.session.normalizedCursorPosition.Value;
    stage.Bite();
    stage.Tap({950, 1500});
    EXPECT_TRUE(stage.Shows("FakeCursor"));

    // A press in the lower half moves the reel and hides the hint, but the gauge waits for the
    // upper half.
    stage.Press(stage.OnTrack(-0.5f));
    EXPECT_NEAR(position, -0.5, 0.001);
    EXPECT_FALSE(stage.Shows("FakeCursor") || stage.IsOpen("TensionGauge"));

    // The drag is followed far to the side of the track, and a height of three times the travel is
    // cut to 1.
    stage.MoveTo({1400, stage.OnTrack(3).y});
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(stage.IsOpen("TensionGauge"));

    stage.Release();
    // A new press away from the track does not take hold of the reel.
    stage.Press({950, 100});
    EXPECT_EQ(position, 1);
}

TEST(ReelControl, LettingGoGivesTenSecondsAnew) {
    FightStage stage;
    stage.Bite();
    stage.RunFor(7);
    // About 2.7 seconds are left after the 0.3 that Bite runs, and the number is rounded up.
    EXPECT_EQ(stage.TextOf("Reel"), "3");
    stage.Press(stage.OnTrack(-1));
    stage.MoveTo(stage.OnTrack(-0.8f));
    stage.Release();
    // Longer than what was left of the first countdown, so the fish would be gone already if
    // letting go had not started a new one.
    stage.RunFor(9.8f);
    EXPECT_THAT(stage.heard, ElementsAre());
    stage.RunFor(0.4f);
    EXPECT_THAT(stage.heard, ElementsAre("gone"));
}

TEST(Explainer, DemonstratesThenHandsOverTheBiteOrTheEscape) {
    FightStage stage;
    stage.Record(stage.session.biteEvent, "bite");
    const auto secondCaption = [&] {
        return stage.Named("Captions").Child(1).Get<CanvasGroup>().Alpha();
    };
    for (const bool afterEscape : {true, false}) {
        stage.heard.clear();
        (afterEscape ? stage.session.onEscapeExplainerMustOpen
                     : stage.session.onFirstBiteExplainerMustOpen)
            .Raise();
        stage.RunFor(3);
        EXPECT_EQ(secondCaption(), 0);
        stage.RunFor(2.5f);
        EXPECT_EQ(secondCaption(), 1);
        EXPECT_EQ(stage.TextOf("ExplainerButton"),
                  afterEscape ? "explain_controls_got_it" : "explain_controls_try_it");

        stage.TapOn("ExplainerButton");
        // The second tap lands while the explainer is closing and must not hand over twice.
        stage.TapOn("ExplainerButton");
        stage.RunFor(0.5f);
        EXPECT_THAT(stage.heard, ElementsAre(afterEscape ? "escaped" : "bite"));
        EXPECT_FALSE(stage.IsOpen("Explainer"));
    }
}

TEST(Splashes, PlayWhileTheFishIsTired) {
    FloatVariable share{0.36f};
    Stage stage;
    SceneObject& fish = stage.scene.AddChild("Fish");
    auto& particles = fish.Add<ParticleEffect>({.rate = 30, .loop = true, .lifetime = {0.2f}});
    fish.Add<ActivateSplashesWithHp>({share, particles});
    // The splashes start strictly below 0.36 and stop again when the fish recovers. Particles live
    // 0.2 seconds, so those already in the air are gone by the check after 0.5.
    for (const float value : {0.36f, 0.35f, 0.5f}) {
        share.Value = value;
        stage.RunFor(0.5f);
        EXPECT_EQ(particles.IsPlaying(), value == 0.35f);
    }
}

}  // namespace
}  // namespace brinvale
