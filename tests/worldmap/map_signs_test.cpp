/*
 * Tests two signs of the world map: a badge that announces released or unlocked places, and a
 * countdown to the next release. Both read the shared list of locations, which the tests fill by
 * hand. The badge also remembers what it saw in earlier checks, so the order of the calls matters.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "model/worldmap/locations.h"
#include "support/stage.h"
#include "worldmap/map/new_location_in.h"
#include "worldmap/map/world_map_exclamation_mark.h"

namespace brinvale {
namespace {

LocationStatus Place(std::string name, bool unlocked, int releaseIn = 0) {
    return {.location = std::move(name), .unlocked = unlocked, .release_in = releaseIn};
}

struct MapSigns : testing::Test {
    LocationsListScriptable list;
    LanguageDictionaryDefinition language;
    Stage stage;
    SceneObject& sign = stage.scene.AddChild("Sign", Placement::Fill());
};

TEST_F(MapSigns, TheBadgeTellsOnceOfWhatThisDeviceWaitedFor) {
    auto& mark = stage.scene.Add<WorldMapExclamationMark>({sign, 0u, list});
    // The sign is hidden before each check, so a visible one was raised by that check and not left
    // over.
    const auto showsAfter = [&](LocationStatus record) {
        list.locations = {std::move(record)};
        sign.SetActive(false);
        mark.CheckLocationsToNotifyRelease();
        return sign.IsActive();
    };
    EXPECT_FALSE(showsAfter(Place("belize", true)));
    // The remaining time is noted without a badge. The end of the wait and the later unlocking
    // then raise one each, and repeating either record raises none.
    EXPECT_FALSE(showsAfter(Place("dalalven", false, 3600)));
    EXPECT_TRUE(showsAfter(Place("dalalven", false)));
    EXPECT_FALSE(showsAfter(Place("dalalven", false)));
    EXPECT_TRUE(showsAfter(Place("dalalven", true)));
    EXPECT_FALSE(showsAfter(Place("dalalven", true)));

    EXPECT_FALSE(showsAfter(Place("tokyo_bay", false)));
    // Opening the map settles what was pending, so the unlocking that follows raises no badge.
    mark.WorldMapOpened();
    EXPECT_FALSE(showsAfter(Place("tokyo_bay", true)));
}

TEST_F(MapSigns, TheLastReachableReleaseIsCountedAndShownInItsLastWeek) {
    auto& countdown = stage.scene.Add<NewLocationIn>(
        {list, language, sign, sign.Add<Text>(), sign.Add<Animator>()});
    sign.SetActive(false);
    constexpr int week = NewLocationIn::SECONDS_IN_A_WEEK;
    // The countdown takes "c", the locked place right after the unlocked ones. "b" is already open
    // and "d" lies behind a locked place, so both keep their 50.
    list.locations = {Place("a", true), Place("b", true, 50), Place("c", false, week + 1),
                      Place("d", false, 50)};
    countdown.SetNewLocationTimer();

    // The first tick leaves exactly a week, which is still too long to show. The second leaves a
    // week less one second.
    countdown.Tick();
    EXPECT_FALSE(sign.IsActive());
    countdown.Tick();
    EXPECT_TRUE(sign.IsActive());
    EXPECT_EQ(list.locations[1].release_in, 50);
    EXPECT_EQ(list.locations[2].release_in, week - 1);
    EXPECT_EQ(list.locations[3].release_in, 50);

    int ends = 0;
    countdown.onLateralCounterEndedCounting.Add(sign, [&] { ++ends; });
    list.locations[2].release_in = 1;
    // The first tick reaches zero. The other two must neither take the time below it nor raise the
    // event again.
    for (int i = 0; i < 3; ++i) countdown.Tick();
    stage.RunFor(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(list.locations[2].release_in, 0);
    EXPECT_FALSE(sign.IsActive());
}

}  // namespace
}  // namespace brinvale
