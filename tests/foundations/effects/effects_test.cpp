/*
 * Runs motion, trigger, shine and timer components on a simulated stage and checks where objects
 * end up, which animator state is current and what is still active. A test adds components,
 * advances the stage by seconds or frames and then reads the result, so the waits are part of what
 * an expectation means. The sprite list is tested without a stage.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/ui/shine_effect.h"
#include "foundations/effects/animation_drivers.h"
#include "foundations/effects/copy_placement.h"
#include "foundations/effects/destroy_or_disable_object_with_timer.h"
#include "foundations/effects/random_shine.h"
#include "foundations/effects/simple_motion.h"
#include "foundations/effects/sprites_list.h"
#include "support/stage.h"

namespace brinvale {
namespace {

class Effects : public testing::Test {
protected:
    Animator& AddAnimator(SceneObject& owner) {
        auto& animator = owner.Add<Animator>();
        animator.AddState({.name = "idle"});
        animator.AddState({.name = "moved", .trigger = "move"});
        return animator;
    }

    // Declared before the stage, so it is destroyed after the scene whose components refer to it.
    FloatVariable level;
    Stage stage;
    SceneObject& object = stage.scene.AddChild("Object");
};

TEST_F(Effects, ADriftTurnsRoundAtBothEnds) {
    object.Add<ElementSimpleMovement>({2, -1, 1, EndPointAction::PingPong});
    // Multiplying by side lets one comparison serve both ends. The three waits below run in order,
    // each going on from where the last one stopped.
    const auto reaches = [&](float side) {
        return stage.RunUntil([&] { return object.LocalPosition().x * side > 0.9f; }, 2);
    };
    EXPECT_TRUE(reaches(1) && reaches(-1) && reaches(1));
}

TEST_F(Effects, ADriftEndsAsItIsTold) {
    using enum EndPointAction;
    const std::pair<EndPointAction, float> cases[] = {
        {Stop, 1}, {RestarPos, 0.25f}, {moveToPos, -0.25f}, {DeactivateGO, 1}};
    for (const auto& [action, x] : cases) {
        auto& cloud = stage.scene.AddChild("Cloud");
        // At one unit a second the cloud meets its end at 1 with 0.28 seconds left. RestarPos then
        // goes on from the starting place 0, not the lower end, and moveToPos from -0.5 to about
        // -0.22.
        cloud.Add<ElementSimpleMovement>({1, -1, 1, action, {-0.5f, 0, 0}});
        stage.RunFor(1.28f);
        EXPECT_NEAR(cloud.LocalPosition().x, x, 0.04f);
        EXPECT_EQ(cloud.IsActive(), action != DeactivateGO);
    }
}

TEST_F(Effects, AFollowerCopiesItsAxesInTheSameFrameAndSurvivesItsTarget) {
    auto& target = stage.scene.AddChild("Target");
    object.SetLocalPosition({0, 5, 0});
    object.Add<CopyPosition>({.targetPosition = target, .offset = {1, 0, 0}, .copyY = false});
    target.Add<OscilateTransform>({.amplitudeX = 2, .frequencyX = pi / 2});
    stage.RunFor(1);
    EXPECT_NEAR(target.Position().x, 2, 0.01f);
    // The target is at its peak, 2 * sin(pi / 2). The exact comparison allows the follower no lag,
    // though it was added first.
    EXPECT_EQ(object.Position(), Vector3(target.Position().x + 1, 5, 0));

    target.Destroy();
    stage.RunFrames(2);
    EXPECT_THAT(stage.errors, testing::IsEmpty());
}

TEST_F(Effects, OnlyADelayedTriggerDisablesItself) {
    auto& animator = AddAnimator(object);
    auto& delayed = object.Add<TriggerAnimation>({"move", 0.5f});
    delayed.Trigger();
    stage.RunFor(0.4f);
    EXPECT_EQ(animator.CurrentState(), "idle");
    stage.RunFor(0.2f);
    EXPECT_EQ(animator.CurrentState(), "moved");
    EXPECT_FALSE(delayed.IsEnabled());

    animator.Play("idle");
    auto& instant = object.Add<TriggerAnimation>({"move"});
    instant.Trigger();
    stage.RunFrame();
    EXPECT_EQ(animator.CurrentState(), "moved");
    EXPECT_TRUE(instant.IsEnabled());
}

TEST_F(Effects, RandomTriggersRepeatWithinTheirLimitsAndSkipHiddenObjects) {
    auto& shown = AddAnimator(object);
    auto& hidden = AddAnimator(stage.scene.AddChild("Hidden"));
    hidden.Object().SetActive(false);
    stage.scene.Add<TriggerAnimationRandomlyWithTimer>({"move", 1, 2, {shown, hidden}});
    const auto moved = [&] { return shown.CurrentState() == "moved"; };
    for (int round = 0; round < 5; ++round) {
        shown.Play("idle");
        // A round starts when the last trigger has just fired. Nothing may come within 0.95
        // seconds, under the minimum of 1, and 0.95 + 1.1 = 2.05 reaches just past the maximum of
        // 2.
        EXPECT_FALSE(stage.RunUntil(moved, 0.95f));
        EXPECT_TRUE(stage.RunUntil(moved, 1.1f));
    }
    // Triggers missed while hidden are not saved up: the object wakes in idle.
    hidden.Object().SetActive(true);
    stage.RunFrame();
    EXPECT_EQ(hidden.CurrentState(), "idle");
}

TEST_F(Effects, ARandomShineCarriesOnAfterItsObjectWasHidden) {
    auto& button = stage.scene.AddChild("Button", {});
    auto& shine = button.Add<ShineEffect>();
    button.Add<UIAnimations>(UIAnimations::Config{});
    button.Add<RandomShine>({1, 2});
    for (int round = 0; round < 2; ++round) {
        button.SetActive(true);
        EXPECT_FALSE(shine.IsPlaying());
        EXPECT_TRUE(stage.RunUntil([&] { return shine.IsPlaying(); }, 2.1f));
        // Hides the button in mid-shine. The next round expects a still shine on waking and a new
        // one in time, so nothing may be stuck from before.
        button.SetActive(false);
    }
}

TEST_F(Effects, AnAnimatorsSpeedFollowsAValueThatIsANumber) {
    auto& animator = AddAnimator(object);
    auto& source = object.Add<ControlFloatScriptableWithParameterAnimation>(level);
    object.Add<AnimationSpeedControlByScriptable>({animator, level, 4});
    // The value travels from source to level and from there to the animator. NAN compares unequal
    // to everything, so the check fails if it reaches the speed.
    for (const float value : {0.25f, NAN}) {
        source.value = value;
        stage.RunFrames(2);
        EXPECT_EQ(animator.speed, 4);
    }
}

TEST_F(Effects, ATimerThatOnlyDisablesCountsAgainInFull) {
    object.Add<DestroyOrDisableObjectWithTimer>({1});
    const Handle doomed(stage.scene.AddChild("Doomed"));
    doomed->Add<DestroyOrDisableObjectWithTimer>({1, true});
    for (int round = 0; round < 2; ++round) {
        object.SetActive(true);
        // In the second round 0.9 seconds are again too few, so no time is carried over from the
        // first.
        stage.RunFor(0.9f);
        EXPECT_TRUE(object.IsActive());
        stage.RunFor(0.2f);
        EXPECT_FALSE(object.IsActive());
    }
    EXPECT_FALSE(doomed);
}

TEST(SpritesList, WrapsRoundAndToleratesAnUnknownName) {
    const SpritesList list{{std::make_shared<Sprite>("a"), std::make_shared<Sprite>("b")}};
    EXPECT_EQ(list.GetSprite("b")->name, "b");
    EXPECT_EQ(list.GetNextSpriteFrom("b")->name, "a");
    EXPECT_FALSE(list.GetSprite("c"));
    EXPECT_FALSE(SpritesList().GetNextSpriteFrom("a"));
}

}  // namespace
}  // namespace brinvale
