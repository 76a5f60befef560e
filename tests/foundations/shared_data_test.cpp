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

TEST(Variable, CountersWrapAndNotifyEvenWhenUnchanged) {
    UintVariable gold(3);
    int notified = 0;
    Stage stage;
    Listen(gold.onIntVariableChanged, stage.scene, [&] { ++notified; });
    const UintReference follows = gold;

    gold.SetValue(3);
    gold.ApplyChange(-5);
    EXPECT_EQ(follows.Value(), 4294967294u);
    EXPECT_EQ(notified, 2);

    IntVariable wood(INT32_MAX);
    wood.ApplyChange(1);
    EXPECT_EQ(wood.Value, INT32_MIN);
}

}  // namespace
}  // namespace brinvale
