/*
 * Checks that a TickerManager ticks every enabled Ticker once a second and, when the app regains
 * focus, publishes the seconds away in a shared variable. The fixture puts one manager in the
 * stage; the tests add countdowns, move the frame time and the wall clock separately, and count
 * ticks.
 */
#include "foundations/ticker/ticker.h"

#include <gmock/gmock.h>

#include "foundations/data/listen.h"
#include "foundations/ticker/ticker_manager.h"
#include "support/stage.h"

namespace brinvale {
namespace {

struct Countdown : Ticker {
    void Tick() override {
        // Counted before the hook runs, so a tick whose hook throws or disables the object still
        // counts.
        ++ticks;
        // Calling an empty std::function would throw.
        if (onTick) onTick();
    }

    int ticks = 0;
    std::function<void()> onTick;
};

class Ticking : public testing::Test {
protected:
    TickerManager& AddManager(SceneObject& scene) {
        return scene.AddChild("TickerManager").Add<TickerManager>({secondsPaused});
    }
    Countdown& AddCountdown() { return stage.scene.AddChild("Countdown").Add<Countdown>(); }

    // The order matters: the manager is made from both members above it, and the variable outlives
    // the stage.
    UintVariable secondsPaused;
    Stage stage;
    TickerManager& manager = AddManager(stage.scene);
};

TEST_F(Ticking, ComesAtOnceAndThenEverySecondOfRealTime) {
    auto& countdown = AddCountdown();
    // Stopped game time must not stop the ticks, which come at 0, 1, 2 and 3 s.
    stage.engine.clock.SetTimeScale(0);
    stage.RunFrame();
    EXPECT_EQ(countdown.ticks, 1);
    stage.RunFor(3.5f);
    EXPECT_EQ(countdown.ticks, 4);
}

TEST_F(Ticking, AReturnTicksOnceBeforeItPublishesTheTimeAway) {
    auto& countdown = AddCountdown();
    auto& hidden = AddCountdown();
    std::vector<int> ticksWhenNotified;
    Listen(secondsPaused.onIntVariableChanged, stage.scene,
           [&] { ticksWhenNotified.push_back(countdown.ticks); });
    stage.RunFrame();

    manager.OnAppLoosedFocus();
    stage.RunFor(2);
    manager.OnAppLoosedFocus();
    hidden.SetEnabled(false);
    // The fraction is cut, giving 125, and the changed offset must not add an hour.
    stage.device.wallClock.Advance(125.8);
    stage.device.wallClock.offset = std::chrono::hours(1);
    manager.OnAppRegainedFocus();

    EXPECT_EQ(secondsPaused.Value, 125u);
    // One catch-up tick comes before the notification, however long the absence; the disabled
    // countdown gets none.
    EXPECT_THAT(ticksWhenNotified, testing::ElementsAre(2));
    EXPECT_EQ(hidden.ticks, 1);
    stage.RunFor(1.5f);
    EXPECT_EQ(countdown.ticks, 3);
}

TEST_F(Ticking, AClockSetBackCountsAsNoTimeAway) {
    secondsPaused.Value = 7;
    manager.OnAppLoosedFocus();
    stage.device.wallClock.Advance(-30);
    manager.OnAppRegainedFocus();
    // An unsigned -30 would wrap to 4294967266, so it is held at zero, which also replaces the old
    // 7.
    EXPECT_EQ(secondsPaused.Value, 0u);
}

TEST_F(Ticking, ATickerThatLeavesMakesTheNextMissOneTickAndOneThatThrowsStopsNobody) {
    auto& leaver = AddCountdown();
    auto& next = AddCountdown();
    auto& thrower = AddCountdown();
    auto& last = AddCountdown();
    leaver.onTick = [&] { leaver.SetEnabled(false); };
    thrower.onTick = [] { throw std::runtime_error("broken countdown"); };
    stage.RunFor(1.5f);
    // The leaver drops out during the first round, the next one slides into its place and is
    // passed over, then ticks in the second. The last ticks in both rounds despite the exception
    // before it.
    EXPECT_EQ(leaver.ticks, 1);
    EXPECT_EQ(next.ticks, 1);
    EXPECT_EQ(last.ticks, 2);
}

TEST_F(Ticking, TheFirstManagerOutlivesItsSceneAndItsSuccessors) {
    AddCountdown();
    Handle<TickerManager> second;
    Handle<Countdown> countdown;
    stage.engine.scenes.Register("Restart", [&](SceneObject& scene) {
        second = AddManager(scene);
        countdown = scene.Add<Countdown>();
    });
    stage.RunFrame();
    stage.engine.scenes.Load("Restart");
    stage.RunFor(2.5f);
    EXPECT_FALSE(second);
    EXPECT_EQ(TickerManager::Instance(stage.engine), &manager);
    // The new countdown joins the rhythm of the old manager and gets two ticks; a fresh manager
    // would have ticked at once and made it three.
    EXPECT_EQ(countdown->ticks, 2);
}

}  // namespace
}  // namespace brinvale
