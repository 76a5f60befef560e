/*
 * Takes the player through the town into the fish lab and checks its grid of fish, the research
 * view, the result screen and the ways out to the shops. Researcher and OpenLab set up most of it:
 * the first arranges levels and crystals so that a single research is affordable, the second finds
 * the building, brings it into view and enters. The tests then research with crystals and with
 * gold, page through the locations, shorten the catalogue while the lab is open, and try a player
 * who owns nothing.
 */
#include <gmock/gmock.h>

#include "driver/journey.h"
#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

constexpr char tarpon[] = "megalops_atlanticus";
constexpr char grouper[] = "mycteroperca_bonaci";
constexpr char barJack[] = "caranx_ruber";

/// A veteran, whose belize fish are at level 4 but for the tarpon at 3; the bar jack is fully
/// researched, and the crystals pay for exactly one research.
JourneyOptions Researcher() {
    return {.starter = "veteran", .arrange = [](devserver::Player& player) {
                player.fish[tarpon].catches = 4;
                player.fish[barJack].researched = 10;
                player.owned["crystals"] = 35;
                // The lab's own crystals are not due, which a tap on it would collect.
                player.buildings["fish_lab"].dueAt = int64_t{1} << 40;
            }};
}

// Starts the journey itself, so the caller must not have done so. It ends with the lab open, its
// fish loaded and the grid given a second to settle.
void OpenLab(Journey& journey) {
    journey.Start();
    journey.Tap("TownButton");
    journey.WaitFor("the town", [&] {
        return journey.GetEngine().scenes.ActiveName() == "brinvale" && journey.IsPlaying() &&
               journey.network.IsIdle();
    });
    journey.RunFor(1);
    SceneObject* lab = journey.GetEngine().scenes.Root().FindDescendant("plot_fish_lab");
    if (!lab) journey.Fail("There is no fish lab");
    // Calculated anew on each call, because every swipe moves the camera and with it the lab's
    // place on the screen.
    const auto onScreen = [&] {
        return Camera::Main(journey.GetEngine())->WorldToScreenPoint(lab->Position());
    };
    // Inland, up the screen.
    const Vector2 screen = journey.GetEngine().ScreenSize();
    // Swipes until the lab is no higher than 70% of the screen, four times at most. On a screen
    // 1000 high, a lab at 1100 calls for a drag from 700 down to 300, which pulls the town down; a
    // lab at 650 calls for none.
    for (int swipe = 0; swipe < 4 && onScreen().y > screen.y * 0.7f; ++swipe) {
        journey.Press({screen.x / 2, screen.y * 0.7f});
        journey.DragTo({screen.x / 2, screen.y * 0.3f}, 0.1f);
        journey.Release();
        // Lets the camera come to rest, so that the next position read, for the loop or for the
        // tap, is still right when it is used.
        journey.RunFor(2);
    }
    journey.TapAt(onScreen());
    journey.RunFor(0.5f);
    journey.WaitFor("ResearchButton");
    journey.Tap("ResearchButton");
    journey.Reach("FishLab/Close");
    // The fish may have to be downloaded first, hence the long limit of 60.
    journey.WaitFor(
        "the lab's fish", [&] { return journey.network.IsIdle(); }, 60);
    journey.RunFor(1);
}

/// At rest the grid shows whole rows: every tile in view shows its name whole, above the legendary
/// card, which covers none of the grid.
void ExpectNoNameCut(Journey& journey) {
    const SceneObject* grid = journey.Find("FishLab/Selection/List");
    if (!grid) journey.Fail("No grid in the lab");
    const Rect view = grid->Frame().WorldRect();
    for (const SceneObject& card : grid->Parent()->Children()) {
        if (card.IsActive() && card.name.starts_with("LabLegendary")) {
            // World y grows upwards, so a card lies clear below the grid when its top is no higher
            // than the grid's bottom edge. Equal edges may touch.
            EXPECT_LE(card.Frame().WorldRect().max.y, view.min.y);
        }
    }
    int named = 0;
    for (const SceneObject& tile : grid->FindChild("Content")->Children()) {
        const SceneObject* name = tile.FindChild("Name");
        const Rect frame = tile.Frame().WorldRect();
        // Skips tiles wholly outside the view. With a view from 100 to 500, a tile from 500 to 620
        // is skipped, while one from 450 to 570 is checked and its name must end by 500.
        if (!tile.IsActive() || !name || frame.max.y <= view.min.y || frame.min.y >= view.max.y)
            continue;
        const Rect shown = name->Frame().WorldRect();
        EXPECT_GE(shown.min.y, view.min.y) << tile.name << "'s name is cut off";
        EXPECT_LE(shown.max.y, view.max.y) << tile.name;
        ++named;
    }
    // Without this, a grid with no tiles in view would pass, as the loop would have checked
    // nothing.
    EXPECT_GE(named, 4) << "two rows at the least";
}

/// From the result back to the grid, at the fish's tile.
void Proceed(Journey& journey, const std::string& fish) {
    journey.Tap("FishResearched/Proceed");
    journey.WaitUntilGone("FishResearched");
    // Waits for the fish's own tile, so the lab has to come back at the place the player left.
    journey.Reach("LabFish_" + fish);
    journey.RunFor(0.5f);
}

TEST(Lab, AResearchForTheLastCrystalsUnlocksTheLegendaryAndOneByExchangeFollows) {
    Journey journey(Researcher());
    OpenLab(journey);
    journey.Picture("fish_lab");
    ExpectNoNameCut(journey);
    EXPECT_EQ(journey.Text("FishLab/LocationTitle"), "1. Belize");
    // Passes whether the arrow is hidden or merely cannot be tapped; at the first location there
    // is nothing to the left.
    EXPECT_FALSE(journey.Sees("FishLab/LeftArrow") && journey.CanTap("FishLab/LeftArrow"));
    EXPECT_TRUE(journey.Sees("LabLegendary_aetobatus_narinari/Locked"));
    EXPECT_EQ(journey.Text(std::string("LabFish_") + tarpon + "/Level"), "Level 3");

    journey.Tap(std::string("LabFish_") + tarpon);
    journey.Reach("FishLab/BackButton");
    journey.RunFor(0.5f);
    journey.Picture("fish_lab_research");
    // The title names the level to be reached, one above the tarpon's present 3.
    EXPECT_EQ(journey.Text("FishLab/TitleBar"), "Research Level 4");
    EXPECT_EQ(journey.Text("ResearchView/FishName"), "Atlantic Tarpon");
    // The price equals the 35 crystals that Researcher gives, so this research leaves exactly
    // none.
    EXPECT_EQ(journey.Text("ResearchView/Research"), "35");
    // Each of these levels is worth ten stars: 30 at level 3 and 40 at level 4, the number the
    // result screen must repeat.
    EXPECT_EQ(journey.Text("ResearchView/MaxStars/Value"),
              "30 <sprite=\"arrow\" index=0> <color=#35A326>40</color>");
    journey.Tap("ResearchView/Research");
    journey.WaitFor("FishResearched/Proceed");
    journey.Reach("FishResearched/Proceed");
    journey.RunFor(0.5f);
    journey.Picture("fish_researched");
    EXPECT_EQ(journey.Text("FishResearched/Level"), "Level 4");
    EXPECT_EQ(journey.Text("FishResearched/Stars"), "40 stars");
    // The crystals covered the price, so no gold exchange may have been requested.
    EXPECT_EQ(journey.network.Count("currency_exchange_2"), 0);
    Proceed(journey, tarpon);
    EXPECT_EQ(journey.Text(std::string("LabFish_") + tarpon + "/Level"), "Level 4");
    // The tarpon was the last belize fish below level 4, so raising it opens the legendary one.
    EXPECT_TRUE(journey.Sees("LabLegendary_aetobatus_narinari/Unlocked"));
    EXPECT_FALSE(journey.Sees("LabLegendary_aetobatus_narinari/Locked"));
    EXPECT_EQ(journey.Data().currencies.playerCrystals.Value, 0u);
    journey.ExpectCountersMatchServer();

    // Without a crystal left, the research is bought with gold.
    journey.Tap(std::string("LabFish_") + grouper);
    journey.Reach("FishLab/BackButton");
    journey.Tap("ResearchView/Research");
    journey.WaitFor("SimpleDialog/FinishNow");
    journey.Reach("SimpleDialog/FinishNow");
    journey.Picture("fish_lab_exchange");
    journey.Tap("SimpleDialog/FinishNow");
    journey.WaitFor("FishResearched/Proceed");
    journey.Reach("FishResearched/Proceed");
    // The grouper started at level 4, so one research paid for with gold brings it to 5.
    EXPECT_EQ(journey.Text("FishResearched/Level"), "Level 5");
    Proceed(journey, grouper);
    // Asks the server's player as well, since the screen alone would not prove that the level was
    // stored.
    EXPECT_EQ(journey.Player().Record(grouper).researched, 5);
    journey.ExpectCountersMatchServer();
}

TEST(Lab, AFullyResearchedFishOffersNoResearchAndEveryLocationShowsItsFish) {
    Journey journey(Researcher());
    OpenLab(journey);
    journey.Tap(std::string("LabFish_") + barJack);
    journey.Reach("FishLab/BackButton");
    EXPECT_EQ(journey.Text("FishLab/TitleBar"), "Fully Researched");
    EXPECT_EQ(journey.Text("ResearchView/Level/Value"), "10");
    EXPECT_FALSE(journey.Sees("ResearchView/Research"));
    journey.Picture("fish_lab_fully_researched");
    journey.Tap("FishLab/BackButton");
    // The arrows are used from the grid, so the research view has to be left completely first.
    journey.WaitUntilGone("FishLab/BackButton");
    journey.RunFor(0.5f);

    const char* titles[] = {"2. Lake George", "3. Dalälven", "4. Tokyo Bay", "5. Königssee"};
    // The lab opens at the first location, so four taps lead through the second to the fifth, and
    // each may have to wait for its fish.
    for (const char* title : titles) {
        journey.Tap("FishLab/RightArrow");
        journey.WaitFor(
            "the location's fish", [&] { return journey.network.IsIdle(); }, 60);
        journey.RunFor(1);
        EXPECT_EQ(journey.Text("FishLab/LocationTitle"), title);
    }
    journey.Picture("fish_lab_last_location");
    // At the fifth and last location there is nowhere further to go.
    EXPECT_FALSE(journey.CanTap("FishLab/RightArrow"));

    // Get More Crystals leads to the shop's crystals.
    journey.Tap("FishLab/GetMoreCrystals");
    journey.WaitUntilGone("FishLab");
    journey.Reach("Shop/Close");
    // The shop must open on its crystals, not on whatever kind of goods it would otherwise show.
    EXPECT_EQ(journey.Data().shop.shopTypeToBeShown.Value, ShopPurchaseType::crystals);
    journey.Picture("fish_lab_get_more_crystals");
    journey.ExpectCountersMatchServer();
}

TEST(Lab, ACatalogueOfOneShortLocationShowsItsFishAloneWithoutArrows) {
    Journey journey(Researcher());
    OpenLab(journey);
    // Four ordinary fish of belize, and no legendary one.
    WorldMapData& world = journey.Data().worldmap;
    FishLabListResponse shorter;
    // Refers into the list that SetCatalogue is about to replace, so the four fish are copied out
    // beforehand and the reference is not used after that.
    const std::vector<LabFish>& belize = world.fishLabList.list.front().fishes;
    shorter.belize.assign(belize.begin(), belize.begin() + 4);
    world.fishLabList.SetCatalogue(shorter, journey.Data().foundation.language);
    // SetCatalogue changes the data, and the signal then tells the open lab to rebuild. Raised
    // earlier, it would show the old fish.
    world.onFishLabListResponseReceived.Raise();
    journey.RunFor(1);
    journey.Picture("fish_lab_short_location");
    ExpectNoNameCut(journey);
    int tiles = 0;
    // Looks for nine fish, more than the four that were kept, so a tile left from the longer list
    // would push the count above 4.
    for (const char* fish : {tarpon, barJack, grouper, "gymnothorax_funebris",
                             "holacanthus_ciliaris", "balistes_vetula", "scarus_guacamaia",
                             "epinephelus_guttatus", "microspathodon_chrysurus"})
        tiles += journey.Find(std::string("LabFish_") + fish) ? 1 : 0;
    EXPECT_EQ(tiles, 4);
    EXPECT_FALSE(journey.Sees("LabLegendary_aetobatus_narinari"));
    EXPECT_FALSE(journey.Sees("FishLab/LeftArrow"));
    EXPECT_FALSE(journey.Sees("FishLab/RightArrow"));
    EXPECT_EQ(journey.Text("FishLab/LocationTitle"), "1. Belize");
    // The research view must still open from a grid that was rebuilt in place.
    journey.Tap(std::string("LabFish_") + tarpon);
    journey.Reach("FishLab/BackButton");
    EXPECT_EQ(journey.Text("ResearchView/FishName"), "Atlantic Tarpon");
}

TEST(Lab, ANewcomersLabDownloadsTheOtherLocationsFishAndTooLittleGoldOpensTheStore) {
    Journey journey({.arrange = [](devserver::Player& player) {
        player.fogLayer = 1;
        player.owned["gold"] = 0;
        player.owned["crystals"] = 0;
        // Puts the lab's own crystals far off, so that a tap opens the building's menu instead of
        // collecting. The 1 has to be 64 bits wide, as shifting a 32-bit int by 40 is undefined.
        player.buildings["fish_lab"].dueAt = int64_t{1} << 40;
    }});
    OpenLab(journey);
    EXPECT_EQ(journey.Logged("Fish lab must download"), 1);
    journey.Tap("FishLab/RightArrow");
    journey.WaitFor(
        "the location's fish", [&] { return journey.network.IsIdle(); }, 60);
    journey.RunFor(1);
    EXPECT_EQ(journey.Text("FishLab/LocationTitle"), "2. Lake George");
    journey.Picture("fish_lab_downloaded");
    // Index 1 is the second location. This refers to a name inside the catalogue, so it holds only
    // while the list is not filled again.
    const std::string& first = journey.Data().worldmap.fishLabList.list.at(1).fishes.front().name;
    EXPECT_TRUE(journey.Sees("LabFish_" + first));

    // Research asks for crystals that only gold could buy.
    journey.Tap("LabFish_" + first);
    journey.Reach("FishLab/BackButton");
    journey.Tap("ResearchView/Research");
    journey.WaitFor("SimpleDialog/FinishNow");
    journey.Tap("SimpleDialog/FinishNow");
    journey.WaitUntilGone("FishLab");
    journey.WaitFor("GoldStore/Close");
    journey.Reach("GoldStore/Close");
    // With neither crystals nor gold the player ends in the gold store, and no research may reach
    // the server.
    EXPECT_EQ(journey.network.Count("fish_lab_research"), 0);
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
