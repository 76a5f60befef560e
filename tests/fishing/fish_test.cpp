/*
 * Runs the fishing scene's fish, slow motion, hanging catch, camera and lights on a simulated
 * stage and checks them from outside. A test builds the part it needs, raises session events or
 * sets shared variables, lets frames pass, then reads positions, scales, field of view or log
 * entries. Parts talk through the fixture's data and session, so the order of raising an event,
 * running time and reading a result is what each test is about. Time moves only when a test runs
 * the stage.
 */
#include <gmock/gmock.h>

#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/lens_flare.h"
#include "engine/world/light.h"
#include "engine/world/particle_effect.h"
#include "fishing/camera/camera_view.h"
#include "fishing/camera/fishing_mode_lights_manager.h"
#include "fishing/fish/catching_point.h"
#include "fishing/fish/fish_animator_seter.h"
#include "fishing/fish/fish_instancer.h"
#include "fishing/fish/hanging_fish_interaction.h"
#include "fishing/fish/hooked_fish_view.h"
#include "fishing/fish/time_scale_lerper.h"
#include "fishing/fishing_session.h"
#include "foundations/data/listen.h"
#include "model/game_data.h"
#include "scenes/fishing_place.h"
#include "support/stage.h"

namespace brinvale {
namespace {

struct OnTheWater : testing::Test {
    // The members are constructed before this body runs, so the place already follows the duel
    // when a test begins to set data.
    OnTheWater() { FollowTheDuel(session.place, stage.scene, data); }

    // Goes through a scene build and then looks up the engine's main camera, which must exist by
    // then because the pointer is dereferenced unchecked.
    Camera& BuildCamera() {
        stage.scene.Build("World",
                          [this](SceneObject& root) { BuildFishingCamera(root, data, session); });
        return *Camera::Main(stage.engine);
    }
    // Any active quad in the world counts, so a test using this must not put other quads on show.
    bool AFlareShows() {
        return std::ranges::any_of(stage.engine.world.quads, &Component::IsActiveAndEnabled);
    }

    GameData data;
    FishingSession session;
    // Declared last and so destroyed first: scene objects that refer to the data and the session
    // are gone before either of them is.
    Stage stage;
};

TEST_F(OnTheWater, TheFishKeepsToItsAreaAndComesInOnlyWhileItIsBeaten) {
    session.minLeftLimit.Value = {-2, 11, 0};
    session.minRightLimit.Value = {2, 11, 0};
    session.maxLeftLimit.Value = {-6, 28, 0};
    session.maxRightLimit.Value = {6, 28, 0};
    session.throwInPosition.Value = {5, 0, 27};
    BuildHookedFish(stage.scene, data.fishing, session);
    const SceneObject& fish = *stage.scene.FindChild("FishPosition");
    session.biteEvent.Raise();
    session.reelMinigameStartedEvent.Raise();

    // Both extremes start at zero, so they record how far the fish strays to each side of the
    // middle.
    float left = 0, right = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        stage.RunFrame();
        left = std::min(left, fish.Position().x);
        right = std::max(right, fish.Position().x);
    }
    // Exact equality is intended: the fish has to reach the edges of its area and stop there. The
    // range of -3 to 2 lies well inside the outer limits of -6 and 6.
    EXPECT_EQ(left, -3);
    EXPECT_EQ(right, 2);
    EXPECT_GT(session.fishPosNormalized.Value.y, 0.8f);

    // With few hit points left the fish comes in, but not at once: it is still on its way after
    // 0.9 seconds and has arrived by 1.1.
    session.fishHp_normalized.Value = 0.05f;
    stage.RunFor(0.9f);
    EXPECT_FALSE(session.fishIsInCatchingPosition.Value);
    stage.RunFor(0.2f);
    EXPECT_TRUE(session.fishIsInCatchingPosition.Value);
    EXPECT_EQ(fish.Position(), catchingPoint);

    // Being in the catching position is not final. One frame with more hit points is enough to
    // withdraw it.
    session.fishHp_normalized.Value = 0.3f;
    stage.RunFrame();
    EXPECT_FALSE(session.fishIsInCatchingPosition.Value) << "it has recovered and swum off";
}

TEST_F(OnTheWater, TheCaughtFishIsSizedByItsWeight) {
    FloatVariable weight;
    auto& size = stage.scene.AddChild("Fish").Add<FishSizeSystem>({1.0f, 2.0f, weight});
    // The scale stays between the configured 1 and 2: -5 gives the lower bound, and 5000 gives no
    // more than 1000 does.
    for (const auto& [kilograms, scale] :
         {std::pair{-5.0f, 1.0f}, {0.1f, 1.1f}, {10, 1.4f}, {1000, 2}, {5000, 2}}) {
        weight.Value = kilograms;
        size.SetScale();
        EXPECT_FLOAT_EQ(size.Object().LocalScale().y, scale) << kilograms;
    }
    weight.Value = 250;
    // From here the size follows the curve instead of the steps above: 250 of 1000 kilograms is a
    // quarter of the way from 1 to 2, hence 1.25.
    size.UseCurve();
    size.SetScale();
    EXPECT_FLOAT_EQ(size.Object().LocalScale().y, 1.25f);
}

TEST_F(OnTheWater, AFishGivenOtherMovesPlaysThemOnItsOldTriggers) {
    SceneObject& fish = stage.scene.AddChild("Fish");
    auto& anim = fish.Add<Animator>();
    anim.AddState({.name = "Default"});
    anim.AddState({.name = "swim", .trigger = "swim"});
    anim.AddState({.name = "Catched", .trigger = "catch"});
    // A clip that holds the fish at one constant scale, so the scale read back tells which clip is
    // playing.
    const auto sized = [&fish](float scale) {
        return Clip{{{property::Scale(fish), Curve::Constant(scale)}}};
    };
    fish.Add<FishAnimatorSeter>({anim, sized(2), sized(3), sized(4)});

    // No state has the trigger "none", so the first round stays in the default state and shows the
    // last clip given, 4. The swim and catch clips come before it in the configuration.
    for (const auto& [trigger, scale] : {std::pair{"none", 4}, {"swim", 2}, {"catch", 3}}) {
        anim.SetTrigger(trigger);
        stage.RunFrame();
        EXPECT_EQ(fish.LocalScale().x, scale) << trigger;
    }
}

TEST_F(OnTheWater, SkippingEndsTheSlowMotionForGood) {
    auto& slowMotion = stage.scene.AddChild("Fish").Add<TimeScaleLerper>(
        {session.onLerpingTimeScale, session.onFinishedLerpingTimeScale});
    int endings = 0;
    Listen(session.onFinishedLerpingTimeScale, slowMotion.Object(), [&] { ++endings; });
    slowMotion.timeScaleValue = 0.3f;
    slowMotion.StartAnimatingTimeScale();
    stage.RunFrame();
    EXPECT_EQ(stage.engine.clock.TimeScale(), 0.3f);

    // Skipping in mid-animation must restore normal speed and still announce the end, exactly
    // once, because listeners wait for that event.
    slowMotion.SkipTimeLerp();
    stage.RunFrame();
    EXPECT_EQ(stage.engine.clock.TimeScale(), 1);
    EXPECT_EQ(endings, 1);
}

TEST_F(OnTheWater, TheHangingFishSpinsAtADragAndShedsWaterAtItsFirstTaps) {
    const Camera& camera = BuildCamera();
    SceneObject& fish = stage.scene.AddChild("Fish");
    fish.SetPosition({0, 5, 4});
    fish.Add<BoxCollider>();
    auto& water = fish.Add<ParticleEffect>({.burst = 1, .lifetime = {0.05f}});
    fish.Add<HangingFishInteraction>({.splash = water});
    stage.RunFor(1.5f);
    // Taken once, after the scene has run for a while, and reused by each later press on the fish.
    const Vector2 onFish = camera.WorldToScreenPoint(fish.Position());
    // Press, move and release each get a frame of their own, so that input is seen as separate
    // steps. The result is read before the long run, which lets the 0.05 second particles die out
    // and keeps one gesture from being mistaken for the next.
    const auto sheds = [&](Vector2 from, Vector2 drag) {
        stage.engine.input.Press(from);
        stage.RunFrame();
        stage.engine.input.Move(from + drag);
        stage.RunFrame();
        stage.engine.input.Release(from + drag);
        stage.RunFrame();
        const bool shed = water.IsPlaying();
        stage.RunFor(2.1f);
        return shed;
    };

    EXPECT_FALSE(sheds({5, 5}, {0, 0}));
    // A drag turns the fish but does not count as a tap, so it sheds nothing and uses up none of
    // the four splashes checked below.
    EXPECT_FALSE(sheds(onFish, {-8, 0}));
    EXPECT_NEAR(fish.LocalEulerAngles().y, 41, 2) << "80 degrees a second, halved, dying away";
    for (int tap = 0; tap < 4; ++tap) EXPECT_TRUE(sheds(onFish, {0, 0}));
    EXPECT_FALSE(sheds(onFish, {0, 0}));
    // Matches the five taps without a drag, including the last one, which no longer sheds water.
    EXPECT_EQ(stage.Logged("fishAnimatior wasn't found"), 5);
}

TEST_F(OnTheWater, TheHangingFishSwaysAboutSideOnAndNeverHangsEdgeOn) {
    SceneObject& fish = stage.scene.AddChild("Fish");
    fish.Add<HangingFishInteraction>(
        {.rotationSpeed = 7, .splash = fish.Add<ParticleEffect>(ParticleEffect::Config{})});
    float farthest = 0, nearest = 90;
    for (int second = 0; second < 40; ++second) {
        stage.RunFor(1);
        // Folds the heading into the distance from the nearer side-on pose, 0 to 90 degrees: 350
        // becomes -10 and then 10, and 170 gives 10 as well.
        const float fromSide = std::abs(std::remainder(fish.LocalEulerAngles().y, 180.0f));
        farthest = std::max(farthest, fromSide);
        // The first eleven samples are left out, so a small angle early on cannot stand in for
        // swaying that has since stopped.
        if (second > 10) nearest = std::min(nearest, fromSide);
    }
    EXPECT_NEAR(farthest, 30, 2);
    EXPECT_LT(nearest, 5) << "it keeps swaying";
}

TEST_F(OnTheWater, TheCameraZoomsOnAFarFishAndReturnsAfterAnEscape) {
    const Camera& camera = BuildCamera();
    session.fishPosNormalized.Value = {0.5f, 1, 0};
    session.reelMinigameStartedEvent.Raise();
    stage.RunFor(5);
    const float zoomed = camera.fieldOfView;
    EXPECT_LT(zoomed, 58);

    session.fishEscapedSimpleDialogShown.Raise();
    stage.RunFor(0.75f);
    // Halfway through the return the view is midway between the zoomed value and 63: from 55 it
    // would be at 59. The full return is over within 1.55 seconds.
    EXPECT_NEAR(camera.fieldOfView, (zoomed + 63) / 2, 0.2f);
    stage.RunFor(0.8f);
    EXPECT_EQ(camera.fieldOfView, 63);

    session.castButtonPressed.Raise();
    stage.RunFor(0.3f);
    // The flare is brief: on show 0.3 seconds after the cast and gone 2 seconds later.
    EXPECT_TRUE(AFlareShows());
    stage.RunFor(2);
    EXPECT_FALSE(AFlareShows());
}

TEST_F(OnTheWater, ADuelTakesTheLookOfItsOwnLocation) {
    data.foundation.fishingGameStatus.Value = FishingGameStatus::Duel;
    data.duels.duelFound.location = "dalalven";
    BuildCamera();
    session.castButtonPressed.Raise();
    stage.RunFor(0.3f);
    // Read at the same moment as in the test above, where a flare is showing, so its absence comes
    // from the duel's location and not from the timing.
    EXPECT_FALSE(AFlareShows());
}

TEST_F(OnTheWater, TheFishingLightsReplaceThoseOfALocationThatHasThem) {
    data.startup.loadedLocation.playerLocation = Locations::tokyo_bay;
    data.duels.duelFound.location = "dalalven";
    FishingModeLightsManager& manager = BuildFishingLights(stage.scene, data, session.place);
    const Light& light = stage.scene.FindDescendant("InterfaceLight")->Get<Light>();

    manager.SwitchToFishingModeLights();
    // While no scene light has been found the fishing light stays off, although its intensity has
    // already been set.
    EXPECT_FALSE(light.IsActiveAndEnabled());
    EXPECT_EQ(light.intensity, 1.76f);
    EXPECT_EQ(stage.Logged("LightsManager: nolight"), 2);

    // The light arrives with a scene loaded later, and no second switch is requested: the manager
    // has to take over by itself within a frame, turning its own light on and the scene's off.
    stage.engine.scenes.Register("Bay", [](SceneObject& bay) { bay.AddChild("Light-Rod"); });
    stage.engine.scenes.Load("Bay", LoadMode::Additive);
    stage.RunFrame();
    EXPECT_TRUE(light.IsActiveAndEnabled());
    EXPECT_EQ(stage.engine.scenes.FindActive("Light-Rod"), nullptr);

    manager.SetMatchmakingLights();
    EXPECT_EQ(light.intensity, 0.75f);
}

}  // namespace
}  // namespace brinvale
