/*
 * Covers the tackle from the cast to the lift: the float's flight, the curve of the line, and the
 * rod with its reel. The flight and the line are checked against hand-computed values, and the rod
 * through the events and variables that it shares with the session. Several checks come in pairs
 * just before and just after a change is due, so the run times matter as much as the values.
 */
#include <gmock/gmock.h>

#include "engine/world/line_renderer.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/bezier_curve.h"
#include "fishing/tackle/line_behaviour.h"
#include "fishing/tackle/parabola_movement.h"
#include "fishing/tackle/rod/rod_behaviour.h"
#include "fishing/tackle/rod/rod_struggle.h"
#include "fishing/tackle/rod/rod_view.h"
#include "foundations/data/listen.h"
#include "foundations/sound/sound_player.h"
#include "model/fishing/fishing_data.h"
#include "support/stage.h"

namespace brinvale {
namespace {

TEST(FloatFlight, ArcsForTheBallisticTimeAndLandsOnTheSpotAtAnyFrameRate) {
    // Runs the same throw at 120 and at 15 frames a second, since a flight that added up its steps
    // carelessly would differ between them.
    for (const float frameTime : {1.0f / 120, 1.0f / 15}) {
        // Declared before the stage and so destroyed after it, since the float in the scene keeps
        // a pointer to this event.
        GameEvent landed;
        Stage stage;
        SceneObject& floater = stage.scene.AddChild("Float");
        auto& parabola =
            floater.Add<ParabolaMovement>({.endingYposition = -1, .onFloatLandedOnWater = &landed});
        int landings = 0;
        Listen(landed, floater, [&] { ++landings; });

        parabola.ThrowTarget({0, 0, 0}, {6, 0, 8});
        float flown = 0, highest = 0;
        // Stops at five seconds so that a float that never lands fails the test instead of hanging
        // it.
        for (; landings == 0 && flown < 5; flown += frameTime) {
            stage.RunFrame(frameTime);
            highest = std::max(highest, floater.Position().y);
        }
        // The throw spans 10 units, from sides of 6 and 8. At 45 degrees under gravity of 9.81
        // that takes the square root of 2 * 10 / 9.81, about 1.43 seconds, and peaks at 10 / 4 =
        // 2.5. The count of whole frames can be off by one frame.
        EXPECT_NEAR(flown, 1.43f, frameTime + 0.01f);
        EXPECT_NEAR(highest, 2.5f, 0.02f);
        // The height of the landing comes from the configured ending position, not from the
        // target's 0.
        EXPECT_EQ(floater.Position(), Vector3(6, -1, 8));

        parabola.ThrowTarget({1, 2, 3}, {1, 2, 3});
        // No frame runs between the throw and this check, so the landing is raised within the
        // call.
        EXPECT_EQ(landings, 2) << "a throw of no length lands at once";
    }
}

TEST(FishingLine, SagsOnTheWaterAndStraightensAtTheBite) {
    Stage stage;
    SceneObject& object = stage.scene.AddChild("Line");
    const std::array points{&object.AddChild("a"), &object.AddChild("b"), &object.AddChild("c"),
                            &object.AddChild("d")};
    // The other points stay at the origin, so the line's ends are both at height 0 and the middle
    // shows the handles' effect alone.
    points[3]->SetPosition({0, 0, 10});
    auto& line = object.Add<LineBehaviour>({.anim = object.Add<Animator>(),
                                            .lineObject = object,
                                            .lineOscilation = Curve::Constant(0.5f)});
    auto& renderer = object.Add<LineRenderer>({.width = 1});
    object.Add<BezierCurve>({renderer, points, line.lineTension, 2});
    // With a resolution of 2, position 1 is the point halfway along the curve.
    const auto middleAfter = [&](float seconds) {
        stage.RunFor(seconds);
        return renderer.positions.at(1).y;
    };

    line.LineCastAnimation();
    // At the middle of a cubic curve each handle weighs 3/8, so the expected height is one handle
    // raised by 2.
    EXPECT_FLOAT_EQ(middleAfter(0.1f), 2 * 0.375f);
    line.FloatLanded();
    EXPECT_FLOAT_EQ(middleAfter(0.4f), -1.28f * 0.375f);
    points[2]->SetActive(false);
    // Without the third point the curve is quadratic and its one handle weighs 1/2, so the same
    // sag of -1.28 gives -0.64 instead of -0.48.
    EXPECT_FLOAT_EQ(middleAfter(0.1f), -1.28f * 0.5f) << "one handle makes it quadratic";
    line.Bite();
    EXPECT_LT(middleAfter(0.3f), 0);
    // The line straightens gradually: still sagging 0.3 seconds after the bite and exactly level
    // by 0.45.
    EXPECT_EQ(middleAfter(0.15f), 0);
    EXPECT_EQ(renderer.positions.back(), Vector3(0, 0, 10));
}

// Two ends and two handles under a common parent. Members are initialized in the order declared,
// so the curve, which refers to all the others, has to stay last.
struct LineCurve : testing::Test {
    Stage stage;
    SceneObject& start = stage.scene.AddChild("Start");
    SceneObject& end = stage.scene.AddChild("End");
    SceneObject& handles = stage.scene.AddChild("Handles");
    SceneObject& first = handles.AddChild("First");
    SceneObject& second = handles.AddChild("Second");
    LineRenderer& renderer = handles.Add<LineRenderer>({.width = 1});
    BezierCurve& curve = handles.Add<BezierCurve>({.lineRenderer = renderer,
                                                   .ControlPoints = {&start, &first, &second, &end},
                                                   .lineTension = 0.0f,
                                                   .CurveResolution = 2,
                                                   .autoAdjustCPthroughLineSize = false,
                                                   .AutoControlPoints = true,
                                                   .ControlPointsParent = &handles,
                                                   .QuadraticThreshold = 2,
                                                   .CubicThreshold = 5});
};

TEST_F(LineCurve, GainsAndLosesHandlesOnRequestOrByItsSpan) {
    // Both handles are already in use, so this adds nothing and the removal after it leaves one.
    curve.AddControlPoint();
    curve.RemoveControlPoint();
    EXPECT_TRUE(first.IsActive() && !second.IsActive());
    curve.RemoveControlPoint();
    // Two points are the least a line can have, so asking for another removal changes nothing.
    curve.RemoveControlPoint();
    EXPECT_EQ(curve.CurrentControlPoints(), 2);
    curve.AddControlPoint();
    // Handles return in the opposite order to their removal: the first comes back before the
    // second.
    EXPECT_TRUE(first.IsActive() && !second.IsActive());

    // A span must exceed a threshold to gain a handle: exactly 2 stays at two points and exactly 5
    // at three. One call can go from two points to four. The depth of 100 would put each span over
    // both thresholds, so it must not count.
    for (const auto& [span, points] : {std::pair{2.0f, 2}, {5.1f, 4}, {5, 3}}) {
        end.SetPosition({span, 0, 100});
        curve.CheckNumberOfPointsAccordingToDistance();
        EXPECT_EQ(curve.CurrentControlPoints(), points) << span;
    }
}

TEST_F(LineCurve, CarriesItsHandlesAlongWithItsEnds) {
    curve.RemoveControlPoint();
    first.SetLocalPosition({0, 2, 0});
    end.SetPosition({0, 8, 0});
    stage.RunFrame();
    // The handle keeps its offset of 2 from the middle of the line but turns with it. The line now
    // points up, so the handle moves from above it to (-2, 4, 0). Weighing it by 1/2 and the ends
    // by 1/4 each gives (-1, 4, 0).
    EXPECT_LT(glm::distance(renderer.positions.at(1), Vector3(-1, 4, 0)), 0.001f);

    curve.ResetPointsLine();
    EXPECT_NEAR(first.Position().y, 0, 0.001f);
    EXPECT_EQ(end.Position().y, 0);
}

struct Rod : testing::Test {
    Rod() {
        BuildSoundPlayer(stage.scene);
        stage.scene.Build("Tackle",
                          [this](SceneObject& root) { BuildRod(root, fishing, session); });
        // Each test begins a second after the start of a cast, with the rod already brought in.
        session.startCastButtonPressed.Raise();
        stage.RunFor(1);
    }

    float BendAfter(float seconds) {
        stage.RunFor(seconds);
        return stage.scene.FindInChildren<RodStruggle>()->normalizedVal;
    }
    // The device's list keeps sounds that have been stopped, so those have to be left out of the
    // count.
    int ReelLoopsPlaying() const {
        return std::ranges::count_if(stage.device.audio.played, [](const auto& sound) {
            return sound.name.ends_with("sfx_008_reel_in") && !sound.stopped;
        });
    }

    FishingData fishing;
    FishingSession session;
    // Last in declaration and so first to be destroyed, while the data that the rod refers to
    // still exists.
    Stage stage;
};

TEST_F(Rod, BendsAMomentAfterTheBiteThenWithTheStrainAndRelaxesAtTheEnd) {
    session.biteEvent.Raise();
    // The bend waits for the bite to take hold: nothing at 0.28 seconds, and a steady value by
    // 0.68.
    EXPECT_EQ(BendAfter(0.28f), 0);
    const float base = BendAfter(0.4f);
    EXPECT_GT(base, 0);
    EXPECT_EQ(BendAfter(1), base);

    session.reelMinigameStartedEvent.Raise();
    session.fishHp_normalized.Value = 0.2f;
    EXPECT_GT(BendAfter(0.1f), base + 0.3f);
    session.normalizedTensionBarPointerPosition.Value = -1;
    // With the pointer at -1 the strain adds nothing, and the bend returns exactly to its base
    // although the fish is still weak.
    EXPECT_EQ(BendAfter(0.1f), base);

    session.fishEscapedSimpleDialogShown.Raise();
    EXPECT_LT(BendAfter(3), 0.01f);
}

TEST_F(Rod, LiftsOnlyOnceTheReplyIsInAndTheFishIsInPlace) {
    int lifts = 0;
    Listen(session.onFishJumpsOutOfWater, stage.scene, [&] { ++lifts; });
    fishing.fishCatchResultsReceivedEvent.Raise();
    stage.RunFor(5);
    // The reply alone is not enough, however long it waits. The position completes the pair, and
    // the lift comes once.
    EXPECT_EQ(lifts, 0);
    session.fishIsInCatchingPosition.Value = true;
    stage.RunFor(5);
    EXPECT_EQ(lifts, 1);
}

TEST_F(Rod, TheReelTurnsAndIsHeardOnlyWhileTheHitPointsChangeInAFight) {
    const SceneObject& handle = *stage.scene.FindDescendant("handle");
    const auto reelIn = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // The reel is driven by the change in hit points from one frame to the next, so the
            // amount matters less than changing it in each frame.
            fishing.fishCastHP.Value -= 0.1f;
            stage.RunFrame();
        }
    };
    fishing.fishCastHP.Value = 130;
    reelIn(10);
    // The same changes before the fight make no sound.
    EXPECT_EQ(ReelLoopsPlaying(), 0);

    session.reelMinigameStartedEvent.Raise();
    reelIn(10);
    EXPECT_EQ(ReelLoopsPlaying(), 1);
    const float turned = handle.LocalEulerAngles().x;
    EXPECT_GT(turned, 0);

    // One frame without a change stops both the handle and the loop. That is why the three frames
    // after it are silent and the loop is back only after five more.
    stage.RunFrame();
    EXPECT_EQ(handle.LocalEulerAngles().x, turned);
    reelIn(3);
    EXPECT_EQ(ReelLoopsPlaying(), 0) << "a short silence follows each stop";
    reelIn(5);
    EXPECT_EQ(ReelLoopsPlaying(), 1);
    fishing.onFishCatched.Raise();
    // The catch silences the loop within the event itself, with no frame in between.
    EXPECT_EQ(ReelLoopsPlaying(), 0);
}

}  // namespace
}  // namespace brinvale
