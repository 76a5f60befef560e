/*
 * Plays the kit's animations on canvas elements and measures place, alpha, scale and shine while
 * they run. A test configures the animations, runs a frame, starts an effect and samples it at
 * chosen moments, in some cases starting it again before it has ended. Heights are measured from
 * home, which a test sets once the element has its place. The stage moves at 60 frames a second,
 * which the tolerances allow for.
 */
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shine_effect.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

/// An element 200 by 100 in the middle of a canvas, with the kit's clips.
struct MotionTest : testing::Test {
    UIAnimations& Animated(UIAnimations::Config config) {
        UIAnimations& animations = ui::Animate(element, std::move(config));
        stage.RunFrame();
        return animations;
    }
    float Height() const { return Vector2(element.Position()).y - home.y; }
    float Alpha() const { return element.Find<CanvasGroup>()->Alpha(); }

    // Built in this order, since the later members use the ones above them; the data also outlives
    // the stage and its canvas.
    FoundationData data;
    Stage stage;
    SceneObject& canvas = ui::NewCanvas(stage.scene, "Canvas", data, theme::order::PopUps);
    SceneObject& element = canvas.AddChild("Element", ui::Sized(200, 100));
    // The comma adds the image first and leaves the shine effect as the value the reference binds
    // to.
    ShineEffect& shine = (element.Add<Image>(), element.Add<ShineEffect>());
    Vector2 home{0};
};

// A linear flight over one second, 200 up, fading from 0.75 of the way.
UIAnimations::Config Flight(bool resetAfterFade) {
    // Twice the element's height of 100.
    return {.heightDistanceMultiplier = 2,
            .flyFromBottomToTopTime = 1,
            .fadeAnimationCurve = Curve::Linear({{0, 0}, {1, 1}}),
            .fadeStartPoint = 0.75f,
            .resetAfterFade = resetAfterFade};
}

TEST_F(MotionTest, AFlightFadesNearItsEndAndASecondOneGoesOnFromWhereTheFirstWas) {
    UIAnimations& animations = Animated(Flight(false));
    home = element.Position();
    // Height() reads y alone, so the element has to stand upright.
    ASSERT_EQ(element.Up(), Vector3(0, 1, 0));

    animations.FlyFromBottomToTopAndFade();
    stage.RunFor(0.5f);
    // A frame covers 200 / 60, about 3.3, so the tolerance of 4 is a little over one frame.
    EXPECT_NEAR(Height(), 100, 4);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_FALSE(element.Find<Animator>()->IsEnabled());

    animations.FlyFromBottomToTopAndFade();
    stage.RunFor(0.5f);
    // The second flight starts at 100 and runs to 300. After 0.875 of it the height is 100 + 175,
    // and the fade, which fills the last quarter, is half done.
    EXPECT_NEAR(Height(), 200, 4);
    EXPECT_EQ(Alpha(), 1);
    stage.RunFor(0.375f);
    EXPECT_NEAR(Height(), 275, 4);
    EXPECT_NEAR(Alpha(), 0.5f, 0.07f);
    stage.RunFor(0.5f);
    EXPECT_FLOAT_EQ(Height(), 300);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(MotionTest, AFlightThatResetsComesBackOnlyAtTheEndOfTheLastAndAHiddenElementDoesNotFly) {
    UIAnimations& animations = Animated(Flight(true));
    const Animator& animator = *element.Find<Animator>();
    home = element.Position();
    animations.FlyFromBottomToTopAndFade();
    stage.RunFor(0.5f);
    animations.FlyFromBottomToTopAndFade();
    // By now the first flight would have ended.
    stage.RunFor(0.6f);
    // 100 + 0.6 * 200 = 220. A reset left over from the first flight would have put the element
    // back home and switched the animator on.
    EXPECT_NEAR(Height(), 220, 4);
    EXPECT_FALSE(animator.IsEnabled());
    stage.RunFor(0.5f);
    EXPECT_EQ(Vector2(element.Position()), home);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(animator.IsEnabled());

    animations.InstantHideToLeft();
    const Vector3 out = element.Position();
    animations.FlyFromBottomToTopAndFade();
    stage.RunFor(0.5f);
    EXPECT_EQ(element.Position(), out);
}

TEST_F(MotionTest, APingPongShinesHalfTheTimeEachWayTheSecondHalfATimeLater) {
    const std::tuple<ShineMode, float, float> cases[] = {
        {ShineMode::LeftPingPong, 90, -90},
        {ShineMode::RightPingPong, -90, 90},
        {ShineMode::LeftToRight, 115, 115},
    };
    UIAnimations& animations = Animated({.usePreconfiguredShineModes = true, .shineDuration = 2});
    for (const auto& [mode, first, second] : cases) {
        // Each case starts from 115, a rotation that a ping-pong replaces and LeftToRight leaves
        // alone.
        shine.SetRotation(115);
        animations.settings.shineMode = mode;
        animations.Shine();
        const float oneWay = mode == ShineMode::LeftToRight ? 2 : 1;
        EXPECT_EQ(shine.Rotation(), first);
        EXPECT_EQ(shine.Duration(), oneWay);
        EXPECT_TRUE(shine.IsPlaying());
        stage.RunFor(0.95f);
        EXPECT_EQ(shine.Rotation(), first);
        // Now 1.05 seconds in: the ping-pongs have turned, while the one-way shine still has most
        // of a second to go.
        stage.RunFor(0.1f);
        EXPECT_EQ(shine.Rotation(), second);
        EXPECT_EQ(shine.Duration(), oneWay);
        EXPECT_TRUE(shine.IsPlaying());
        stage.RunFor(2);
        EXPECT_FALSE(shine.IsPlaying());
    }
}

TEST_F(MotionTest, AnInactiveElementStartsNoPingPong) {
    UIAnimations& animations =
        Animated({.usePreconfiguredShineModes = true, .shineMode = ShineMode::LeftPingPong});
    element.SetActive(false);
    animations.Shine();
    element.SetActive(true);
    stage.RunFor(1);
    // A ping-pong that had started would have set 90 at once.
    EXPECT_EQ(shine.Rotation(), 115);
}

TEST_F(MotionTest, ABounceLastsItsSpeedInSeconds) {
    for (const float seconds : {0.4f, 1.0f}) {
        SceneObject& ball = canvas.AddChild("Ball", ui::Sized(100, 100));
        UIAnimations& animations = ui::Animate(ball, {.bounceSpeed = seconds});
        const Animator& animator = *ball.Find<Animator>();
        stage.RunFrame();
        animations.Bounce();
        // For 0.4 seconds the samples fall at 0.12, 0.36 and 0.44: well into the bounce, shortly
        // before its end and just past it.
        stage.RunFor(seconds * 0.3f);
        EXPECT_EQ(animator.CurrentState(), "bounce") << seconds;
        EXPECT_GT(ball.LocalScale().x, 1.1f) << seconds;
        stage.RunFor(seconds * 0.6f);
        EXPECT_EQ(animator.CurrentState(), "bounce") << seconds;
        stage.RunFor(seconds * 0.2f);
        EXPECT_EQ(animator.CurrentState(), "rest") << seconds;
        EXPECT_EQ(ball.LocalScale().x, 1) << seconds;
    }
}

TEST_F(MotionTest, DrawingAttentionJumpsByItsHeightsAndLandsWhereItWas) {
    UIAnimations& animations = Animated({.jumpMaxPos = 0.2f});
    const Vector2 start = element.Frame().AnchoredPosition();
    animations.DrawAttention();
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        stage.RunFrame();
        const Vector2 offset = element.Frame().AnchoredPosition() - start;
        EXPECT_EQ(offset.x, 0);
        highest = std::max(highest, offset.y);
    }
    // The height is sampled once a frame and may miss the very top, hence the tolerance around 20.
    EXPECT_NEAR(highest, 100 * 0.2f, 0.5f);
    EXPECT_EQ(element.Frame().AnchoredPosition(), start);

    // Once the jump has ended the element may be placed anew.
    element.Frame().SetAnchoredPosition(start + Vector2(0, 7));
    // A frame would put the element back if the jump still wrote its position.
    stage.RunFrame();
    EXPECT_EQ(element.Frame().AnchoredPosition(), start + Vector2(0, 7));
}

TEST_F(MotionTest, ACurvedSlideInRetracesTheSlideOutBackwards) {
    UIAnimations& slide = ui::Sliding(element, Positions::Left);
    slide.settings.hideTransitionTimeReference = 1;
    slide.settings.hideTransitionCurveReference = Curve::EaseIn();
    stage.RunFrame();
    const auto follow = [&] {
        std::vector<float> path;
        // 60 frames for the one-second slide and two more, so the last entry is a place at rest.
        while (path.size() < 62) {
            stage.RunFrame();
            path.push_back(element.Position().x);
        }
        return path;
    };

    slide.Hide();
    std::vector<float> out = follow();
    slide.Unhide();
    const std::vector<float> back = follow();
    // The first step out is from the place the element starts in.
    out.insert(out.begin(), back.back());
    for (size_t step = 0; step < 60; ++step) {
        // With the start inserted, out[k] is the place after k frames, while back[step] is the
        // place after step + 1. Retracing pairs it with 60 - (step + 1): back[0] with out[59],
        // back[59] with out[0].
        EXPECT_NEAR(back[step], out[59 - step], 0.05f) << step;
    }
    // Eased in, so a slide-in that merely replayed the curve would leave too slowly.
    EXPECT_LT(std::abs(out[30] - out[0]), std::abs(back[30] - back[0]));
}

}  // namespace
}  // namespace brinvale
