#include <gmock/gmock.h>

#include "driver/journey.h"
#include "engine/core/engine.h"
#include "foundations/kit/kit.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

auto FailsWith(const char* reason) {
    return testing::ThrowsMessage<JourneyFailure>(testing::HasSubstr(reason));
}

TEST(JourneyDriver, TouchesOnlyWhatAPlayerCould) {
    Journey journey;
    journey.Start();
    SceneObject& canvas = ui::NewCanvas(journey.GetEngine().scenes.Root(), "Trial",
                                        journey.Data().foundation, theme::order::Connection);
    const auto list = ui::ScrollList(canvas);
    for (int row = 0; row < 30; ++row) ui::TextButton(list.content, "Row", theme::blue, "Row");
    const auto last = ui::TextButton(list.content, "Last", theme::blue, "Last");
    int clicks = 0;
    last.onClick.Add(last.button, [&] { ++clicks; });

    const auto tap = [&] { journey.TapAt(journey.Reach("Trial/Last", 1)); };
    tap();
    EXPECT_EQ(clicks, 1);
    last.button.SetInteractable(false);
    EXPECT_THAT(tap, FailsWith("disabled"));
    canvas.AddChild("Lid", Placement::Fill()).Add<TouchArea>();
    EXPECT_THAT(tap, FailsWith("covered by Trial/Lid"));
    list.object.Frame().SetAnchoredPosition({5000, 0});
    EXPECT_THAT(tap, FailsWith("off screen"));
}

TEST(JourneyDriver, FailsOnWhatAPlayerShouldNeverSee) {
    Journey journey;
    journey.Start();
    const auto runFrame = [&] { journey.RunFrame(); };
    journey.Data().foundation.language.GetTranslation("no_such_text");
    EXPECT_THAT(runFrame, FailsWith("no_such_text"));
    journey.GetEngine().resources.GetSprite("no/such/picture");
    EXPECT_THAT(runFrame, FailsWith("no/such/picture"));

    journey.EditPlayer([](devserver::Player& player) { player.owned["gold"] = 7; });
    EXPECT_THAT([&] { journey.ExpectCountersMatchServer(); }, FailsWith("7 gold"));
}

}  // namespace
}  // namespace brinvale
