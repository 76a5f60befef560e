/*
 * Checks events and shared variables that tell listeners about a change. The tests wire lambdas to
 * objects in a Stage, raise or set something, and compare what was heard as a string, a count or
 * log lines, so the order matters as much as the presence. A listener hears only while its object
 * is active, and one that is reactivated joins the end of the list.
 */
#include "foundations/data/game_event_of.h"
#include "foundations/data/listen.h"
#include "foundations/data/variable.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

TEST(GameEvent, WalksTheLiveListOfActiveListeners) {
    GameEvent event;
    std::string heard;
    Stage stage;
    SceneObject& a = stage.scene.AddChild("a");
    Listen(event, a, [&] {
        heard += 'A';
        // The list shrinks while Raise walks it: A leaves slot 0, B slides into it, and the walk
        // goes on at slot 1 with C. The first raise therefore gives AC.
        a.SetActive(false);
    });
    Listen(event, stage.scene, [&] { heard += 'B'; });
    Listen(event, stage.scene, [&] { heard += 'C'; });

    event.Raise();
    event.Raise();
    a.SetActive(true);
    event.Raise();
    EXPECT_EQ(heard,
              "AC"
              "BC"
              "BCA");
}

TEST(GameEvent, ListenersThatComeToLifeTogetherHearInTheOrderOfTheWiring) {
    GameEvent event;
    std::string heard;
    Stage stage;
    stage.scene.Build("built", [&](SceneObject& scene) {
        SceneObject& early = scene.AddChild("early");
        SceneObject& late = scene.AddChild("late").AddChild("deeper");
        // A sits deeper and in a later branch than B, yet hears first: the order of the Listen
        // calls counts, not the place in the tree.
        Listen(event, late, [&] { heard += 'A'; });
        Listen(event, early, [&] { heard += 'B'; });
        Listen(event, late, [&] { heard += 'C'; });
    });
    event.Raise();

    SceneObject& window = stage.scene.AddChild("window");
    window.SetActive(false);
    SceneObject& body = window.AddChild("body");
    Listen(event, body, [&] { heard += 'D'; });
    Listen(event, window, [&] { heard += 'E'; });
    window.SetActive(true);
    event.Raise();
    EXPECT_EQ(heard,
              "ABC"
              "ABCDE");
}

TEST(GameEventOf, HandsItsSubjectToListenersThatAskAndIsPlainToTheRest) {
    GameEventOf<int> event;
    std::string heard;
    Stage stage;
    Listen(event, stage.scene, [&](int subject) {
        heard += fmt::format("{} ", subject);
        // The nested raise runs through the whole list with 2 before the outer one goes on, and
        // the outer one must then still hand out 1.
        if (subject == 1) event.Raise(2);
    });
    Listen(event, stage.scene, [&] { heard += "plain "; });
    Listen(event, stage.scene, [&](int subject) { heard += fmt::format("after {} ", subject); });

    event.Raise(1);
    // Raised through the base class there is no subject, so only the listener without a parameter
    // is called.
    static_cast<GameEvent&>(event).Raise();
    EXPECT_EQ(heard, "1 2 plain after 2 plain after 1 plain ");
    EXPECT_EQ(event.Raising(), nullptr);
}

TEST(Variable, CountersWrapAndNotifyEvenWhenUnchanged) {
    UintVariable gold(3);
    int notified = 0;
    Stage stage;
    Listen(gold.onIntVariableChanged, stage.scene, [&] { ++notified; });
    const UintReference follows = gold;

    gold.SetValue(3);
    // 3 - 5 wraps to 2^32 - 2, which the reference made earlier also sees.
    gold.ApplyChange(-5);
    EXPECT_EQ(follows.Value(), 4294967294u);
    EXPECT_EQ(notified, 2);

    IntVariable wood(INT32_MAX);
    wood.ApplyChange(1);
    EXPECT_EQ(wood.Value, INT32_MIN);
}

TEST(Variable, AnUnsignedCounterWritesALineForEverySetOnlyWhenAsked) {
    UintVariable bucks;
    UintVariable instant(7);
    Stage stage;
    bucks.name = "playerBucks";
    instant.name = "instantPlayerBucks";
    Listen(bucks.onIntVariableChanged, stage.scene, [] { Log("heard"); });
    bucks.SetValue(1);
    const size_t before = stage.log.size();

    bucks.showDebug = true;
    bucks.SetValue(5);
    bucks.SetValue(instant);
    bucks.ApplyChange(-1);
    // A plain number is logged before the listeners hear, another variable after them, and
    // ApplyChange writes no line.
    EXPECT_THAT(
        std::vector(stage.log.begin() + before, stage.log.end()),
        testing::ElementsAre("playerBucks I was set: 5", "heard", "heard",
                             "playerBucks I was set: instantPlayerBucks (UintVariable)", "heard"));
    EXPECT_EQ(stage.Logged("I was set"), 2);
}

}  // namespace
}  // namespace brinvale
