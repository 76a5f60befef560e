/*
 * Checks the test driver itself: that a touch fails with the right reason when a player could not
 * make it, that missing texts, missing pictures and wrong counters fail a journey, and that German
 * lettering is read back as English. The first two tests start a whole journey; the last needs
 * nothing but the reader.
 */
#include <gmock/gmock.h>

#include "driver/back_to_english.h"
#include "driver/journey.h"
#include "engine/core/engine.h"
#include "foundations/kit/kit.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

// Holds when the call throws a JourneyFailure whose message contains the reason; another type of
// exception, or none, does not match.
auto FailsWith(const char* reason) {
    return testing::ThrowsMessage<JourneyFailure>(testing::HasSubstr(reason));
}

TEST(JourneyDriver, TouchesOnlyWhatAPlayerCould) {
    Journey journey;
    journey.Start();
    SceneObject& canvas = ui::NewCanvas(journey.GetEngine().scenes.Root(), "Trial",
                                        journey.Data().foundation, theme::order::Connection);
    const auto list = ui::ScrollList(canvas);
    // Thirty rows ahead of it put Last far down the list, where it takes scrolling to reach.
    for (int row = 0; row < 30; ++row) ui::TextButton(list.content, "Row", theme::blue, "Row");
    const auto last = ui::TextButton(list.content, "Last", theme::blue, "Last");
    int clicks = 0;
    last.onClick.Add(last.button, [&] { ++clicks; });

    const auto tap = [&] { journey.TapAt(journey.Reach("Trial/Last", 1)); };
    tap();
    EXPECT_EQ(clicks, 1);
    // The obstacles pile up from here and none is removed. A disabled button that is also covered
    // is reported as covered, and once the list has moved off screen, that reason comes first.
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

    // Changes the player on the server alone, so the client's counter still stands at the old
    // number.
    journey.EditPlayer([](devserver::Player& player) { player.owned["gold"] = 7; });
    EXPECT_THAT([&] { journey.ExpectCountersMatchServer(); }, FailsWith("7 gold"));
}

TEST(JourneyDriver, ReadsGermanAsEnglish) {
    const BackToEnglish read("de");
    const std::pair<const char*, const char*> cases[] = {
        {"Fisch am Haken!", "Fish on!"},
        {"Hecht", "Northern Pike"},
        {"Gelbschwanz-Riffbarsch-Köder", "Yellowtail Damselfish Bait"},
        {"Download: Lake George 16 %", "Downloading Lake George 16 %"},
        {"Neue Verbindung wird aufgebaut...", "Trying to reconnect..."},
        {"NEUES ANGEBOT IN 3H 33M", "NEXT DEAL IN 3H 33M"},
        {"Nächstes Geschenk in 3h 33m", "Next gift in 3h 33m"},
        {"2T 23h", "2d 23h"},
        {"Den Rest mit Gold bezahlen?<br><br>- Taler (30)",
         "Use gold to get what's missing?<br><br>- Bucks (30)"},
        // Left as they stand: numbers, names, and English before the language has arrived.
        {"24", "24"},
        {"Angler1001", "Angler1001"},
        {"Connection lost", "Connection lost"},
    };
    for (const auto& [shown, english] : cases) EXPECT_EQ(read(shown), english) << shown;
}

}  // namespace
}  // namespace brinvale
