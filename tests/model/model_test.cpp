/*
 * Exercises the game's data objects without a server: prices, upgrade requirements, the town's
 * buildings, the fish catalogue, locations, duels and the selected bait. The first two tests call
 * plain functions; the others change one part of GameData, or a duel of their own, and read back
 * its state, its events or the log that Stage collects. Several of them pin down the order in
 * which results are listed.
 */
#include <gmock/gmock.h>

#include "foundations/data/listen.h"
#include "model/game_data.h"
#include "model/town/skip_time_formula.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using testing::ElementsAre;

// Each TEST_F gets a new fixture, so changes to these members do not reach the next test. The
// stage is declared last and therefore destroyed first, while the data whose events were listened
// to still exists.
struct Model : testing::Test {
    GameData data;
    Stage stage;
};

TEST(SkipTimeFormula, IsContinuousAtTheHourAndTheDay) {
    // The prices fit one gold per started 180 seconds up to an hour, per 360 up to a day and per
    // 720 beyond, each stretch carrying on from the last: 604800 gives 250 + 518400 / 720 = 970.
    // Zero and negative times still cost 1.
    const std::pair<int, int> prices[] = {{-5, 1},      {0, 1},       {180, 1},     {181, 2},
                                          {3600, 20},   {3601, 21},   {3961, 22},   {86400, 250},
                                          {87120, 251}, {87121, 252}, {604800, 970}};
    for (const auto& [seconds, gold] : prices)
        EXPECT_EQ(SkipTimeFormula::CalculateFishGold(seconds), gold) << seconds;
}

TEST(RequirementsDecoder, ListsWhatIsAskedForInScreenOrder) {
    using enum UpgradeRequirementType;
    using Item = UpgradeRequirementItem;
    EXPECT_TRUE(RequirementsDecoder::GetRequirements({}).empty());
    // Stars of 0 still make an entry, though empty requirements make none. Gold is listed before
    // bucks even though the initialiser names bucks first.
    EXPECT_THAT(RequirementsDecoder::GetRequirements(
                    {.home = 2, .stars = 0, .fish = "pike", .bucks = 7, .gold = 5}),
                ElementsAre(Item{home, 2}, Item{stars, 0}, Item{fish, 0, "pike"}, Item{gold, 5},
                            Item{bucks, 7}));
}

TEST_F(Model, BuildingsAreIdleUntilTheServerReportsThem) {
    using enum BuildingsEnum;
    SOBuildings& town = data.town.buildings;
    EXPECT_TRUE(town.GetBuildingsReadyToConfirmUpgrade().empty());
    // A time given to None is not kept: nothing counts as in progress and it still reads -2.
    town.SetUpgradeTimeLeftOf(None, 5);
    EXPECT_FALSE(town.AnyBuildingInProgress());
    EXPECT_EQ(town.GetUpgradeTimeLeftOf(None), -2);
    EXPECT_EQ(town.GetNextCollectOf(fish_tank), -1);

    // A time left of 0 marks an upgrade that waits to be confirmed, while 9 is one still under
    // way. Home is set before the lab to show that the ready list does not follow the order of the
    // calls.
    town.SetUpgradeTimeLeftOf(home, 0);
    town.SetUpgradeTimeLeftOf(fish_lab, 0);
    town.SetUpgradeTimeLeftOf(sawmill, 9);
    EXPECT_THAT(town.GetBuildingsReadyToConfirmUpgrade(), ElementsAre(fish_lab, home));
    EXPECT_EQ(town.GetBuildingInProgress()->building_name_key, DictionaryKeys::sawmill);
}

TEST_F(Model, TheTownIsPlacedOnceAllSixBuildingsAre) {
    SOBuildings& town = data.town.buildings;
    int placed = 0;
    Listen(town.onAlllBuildingsHaveTheirTransform, stage.scene, [&] { ++placed; });
    // One scene object serves as every transform, because the event depends on how many buildings
    // have been placed. Counting its calls over the whole loop shows that it does not fire for
    // each building.
    for (const BuildingsEnum id : allBuildings)
        town.SetBuildingTransform(id, stage.scene, stage.scene, stage.scene);
    EXPECT_EQ(placed, 1);
    // Setting new building data also drops the transforms, so home has none afterwards.
    town.SetBuildings({});
    EXPECT_FALSE(town.GetMainTransformOf(BuildingsEnum::home));
}

TEST_F(Model, TheCatalogueGoesByTranslatedNameWithTheLegendLast) {
    // The keys are the fish names with "fish_" in front. The translations run opposite to the
    // names, so sorting by the raw name would give a different order.
    data.foundation.language.SetLanguage(
        {{"fish_a", "Zander"}, {"fish_b", "Eel"}, {"fish_c", "Asp"}});
    FishLabList& lab = data.worldmap.fishLabList;
    lab.SetCatalogue(
        {.lake_george = {{.name = "c", .is_legendary = true}, {.name = "a"}, {.name = "b"}},
         .konigssee = {{.name = "a"}, {.name = "c"}}},
        data.foundation.language);

    std::string order;
    for (const FishLabRegionLst& region : lab.list) {
        order += " " + region.region + ":";
        for (const LabFish& fish : region.fishes) order += fish.name;
    }
    // By translation the order is Asp (c), Eel (b), Zander (a). In the first region c is legendary
    // and moves to the end, giving "bac"; in the second it is an ordinary fish and leads, giving
    // "ca".
    EXPECT_EQ(order, " lake_george:bac konigssee:ca");
    lab.SetFishHasBeenCaught("b");
    EXPECT_TRUE(lab.HasCaught("b"));
    EXPECT_FALSE(lab.HasCaught("kraken"));
}

TEST_F(Model, AnUnlockSeenInThisRunIsReportedOnce) {
    LocationsListScriptable& list = data.worldmap.locationsListScriptable;
    // The first list only sets the starting state. The second unlocks dalalven and logs it;
    // locking and unlocking it again adds no second entry. Belize is open from the start, so it is
    // not logged at all.
    for (const bool unlocked : {false, true, false, true}) {
        list.SetLocations({{"belize", "bz", true}, {"dalalven", "se", unlocked}},
                          stage.device.preferences);
    }
    EXPECT_EQ(stage.Logged("location_unlocked (location_name = dalalven)"), 1);
    EXPECT_EQ(stage.Logged("belize"), 0);
    EXPECT_EQ(list.GetLocationCountry("dalalven"), "se");
    EXPECT_EQ(list.GetLocationCountry("atlantis"), "");
}

TEST_F(Model, AClearedDuelKeepsItsBaitCountsAndTheOpponentsPicture) {
    SODuelFound duel;
    duel.duel_id = "d1";
    duel.opponent_avatar = "7";
    duel.timer = 30;
    duel.timerDate = DateTime(std::chrono::seconds(90));
    duel.your_bait = {
        .bait_name = "worm", .durability = 3, .bucks = 4, .gold = 5, .bait_amount = 6};
    duel.opponent_bait = {.bait_name = "koi", .bait_amount = 16};
    duel.equipment = Equipment{.level = 2};
    duel.your_stars_2 = 4;
    duel.SetSpinReward({.prize_type = "bait", .prize_amount = 1, .bait_name = "worm"});
    // Every field checked below was given a telling value first, so a kept one can be told from a
    // reset one. Both bait names are emptied while the numbers beside them stay.
    duel.Clear();

    EXPECT_EQ(duel.duel_id, "");
    EXPECT_EQ(duel.timer, -1);
    EXPECT_FALSE(duel.equipment);
    EXPECT_EQ(duel.your_stars_2, 0);
    // Joining the strings lets one comparison prove that both are empty.
    EXPECT_EQ(duel.spin_reward_prize_type + duel.spin_reward_bait_name, "");
    EXPECT_EQ(duel.opponent_avatar, "7");
    EXPECT_EQ(duel.timerDate, DateTime(std::chrono::seconds(90)));
    const DuelBait& mine = duel.your_bait;
    EXPECT_EQ(mine.bait_name + duel.opponent_bait.bait_name, "");
    EXPECT_THAT((std::array{mine.durability, mine.bucks, mine.gold, mine.bait_amount,
                            duel.opponent_bait.bait_amount}),
                ElementsAre(3, 4, 5, 6, 16));
}

TEST_F(Model, ListenersStillSeeWhichBaitRanOut) {
    SelectedBait& selected = data.fishing.playerSelectedBait;
    selected.bait = {"worm", 1};
    std::string seen;
    // The listener copies the name during the event, because SetAmount(0) has emptied it by the
    // time the call returns.
    Listen(selected.onSelectedBaitUpdated, stage.scene, [&] { seen = selected.bait.bait_name; });
    selected.SetAmount(0);
    EXPECT_EQ(seen, "worm");
    EXPECT_EQ(selected.bait.bait_name, "");
}

}  // namespace
}  // namespace brinvale
