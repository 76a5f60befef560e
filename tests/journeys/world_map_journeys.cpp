/*
 * Drives the world map, the fish list and the live fish models through the taps and waits of a
 * Journey, then checks the widgets, the player's data and the counts of requests and downloads. A
 * trip runs in a fixed order: Open shows the map, Join confirms the dialog of a location, and
 * ArriveAt waits until the new location is loaded and the map is gone. EditReplies changes what
 * the server answers, so it has to be set before the request whose answer should differ. LookOf
 * reduces a fish model to one word, and Swims builds on it to tell whether a visible model moves.
 * Each test makes its own Journey, so nothing carries over from one to the next.
 */
#include <gmock/gmock.h>
#include <unicode/coll.h>

#include <nlohmann/json.hpp>

#include "driver/angling.h"
#include "driver/journey.h"
#include "engine/core/engine.h"
#include "engine/world/mesh_renderer.h"
#include "foundations/kit/indicators.h"
#include "model/game_data.h"
#include "scenes/scene_context.h"
#include "server/operations/worldmap.h"
#include "server/server_connection_manager.h"
#include "worldmap/live_fish/fish_ui_instancer.h"

namespace brinvale {
namespace {

using devserver::Draw;
using Json = nlohmann::json;
using testing::HasSubstr;

/// The stars come after the start, which would download every location that is already open.
void StartAndEarnStars(Journey& journey, int stars) {
    journey.Start();
    journey.EditPlayer([stars](auto& player) { player.owned["stars"] = stars; });
}

/// Changes one member of every reply to an operation.
void EditReplies(Journey& journey, std::string operation, std::string key,
                 std::function<void(Json&)> edit) {
    // There is one slot for the edit, so a second call replaces the first instead of adding to it.
    // The captures are copies because the function runs long after EditReplies has returned.
    // Replies to other operations leave with their text untouched; a matching one is written back
    // whole.
    journey.network.editMessage = [=](std::string& text) {
        Json reply = Json::parse(text);
        if (reply.value("response", "") != operation) return;
        edit(reply[key]);
        text = reply.dump();
    };
}

// Returns only when the screen can be used: its close button is reachable, no request is under
// way, and another 0.3 seconds have passed. Tests that look at the opening itself tap the button
// directly instead.
void Open(Journey& journey, const std::string& screen) {
    journey.Tap(screen + "Button");
    journey.Reach(screen + "/Close");
    journey.WaitFor("the screen's list", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.3f);
}

// Waits until the button that opens the screen is reachable again, so that another Open may follow
// at once.
void Close(Journey& journey, const std::string& screen) {
    journey.Tap(screen + "/Close");
    journey.Reach(screen + "Button");
}

// Ends with the confirmation and does not wait for the download or the move. The caller goes on
// with ArriveAt, or interferes while the trip is still under way.
void Join(Journey& journey, const std::string& location) {
    journey.Tap("Location_" + location);
    journey.Reach("SimpleDialog/Yes");
    journey.Picture("world_map_join_" + location);
    journey.Tap("SimpleDialog/Yes");
}

// Play, the closed map and the loaded location must all hold in the same moment, since one alone
// could still describe the old place. The player's own record is checked after that, apart from
// the loaded scene.
void ArriveAt(Journey& journey, const std::string& location) {
    journey.WaitFor("the arrival at " + location, [&] {
        return journey.IsPlaying() && !journey.Sees("WorldMap") &&
               WireName(journey.Data().startup.loadedLocation.playerLocation) == location;
    });
    EXPECT_EQ(journey.Player().location, location);
}

// Judges the first mesh found below the widget. Transparency is tested before colour, so a dark
// but see-through model counts as "ghost". Of the opaque ones, a red share below 0.1 means "dark";
// exactly 0.1 is already "solid".
std::string LookOf(const SceneObject& widget) {
    const auto* mesh = widget.FindInChildren<MeshRenderer>();
    if (!mesh || !mesh->IsActiveAndEnabled()) return "none";
    if (mesh->material.SeeThrough()) return "ghost";
    return mesh->material.color.r < 0.1f ? "dark" : "solid";
}

/// The fish of the list as it should seat them: the others by their names in the game's language
/// in the order of the device's alphabet, then the legendary one.
std::vector<std::string> Seating(Journey& journey) {
    // ICU functions do nothing when they are handed a status that already holds a failure, so it
    // has to start at U_ZERO_ERROR. The same goes for the fresh one in each comparison below.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> alphabet(icu::Collator::createInstance(
        icu::Locale(journey.device.shell.facts.locale.c_str()), status));
    // Pairs of shown name and internal name: the first decides the order, the second gives the
    // name of the widget.
    std::vector<std::pair<std::string, std::string>> named;
    std::string legend;
    for (const LocationFishItem& fish : journey.Data().worldmap.locationFishList.fishes) {
        if (fish.is_legendary)
            legend = fish.name;
        else
            named.emplace_back(journey.Translation("fish_" + fish.name), fish.name);
    }
    // A plain string comparison would go by bytes and put accented letters after "z"; the collator
    // follows the rules of the device's locale.
    std::ranges::sort(named, [&](const auto& first, const auto& second) {
        UErrorCode failure = U_ZERO_ERROR;
        return alphabet->compareUTF8(first.first, second.first, failure) == UCOL_LESS;
    });
    std::vector<std::string> seats;
    for (const auto& [shown, name] : named) seats.push_back("Fish_" + name);
    // The legend has its seat at the end whatever its name, which makes it the tenth of ten fish.
    seats.push_back("Fish_" + legend);
    return seats;
}

std::vector<std::string> NamesOf(const SceneObject& grid) {
    std::vector<std::string> names;
    for (const SceneObject& frame : grid.Children()) names.push_back(frame.name);
    return names;
}

// Lets the game run for 0.2 seconds and compares the rotations of the bones before and after, so a
// call moves time on. A hidden model gives false at once, as does a mesh without bones, whose two
// empty poses are equal.
bool Swims(Journey& journey, const SceneObject& widget) {
    if (LookOf(widget) == "none") return false;
    const auto& mesh = *widget.FindInChildren<MeshRenderer>();
    // Copies the rotations out of the live bones. References would show the later pose on both
    // sides of the comparison.
    const auto pose = [&] {
        std::vector<Quaternion> turns;
        for (const auto& bone : mesh.bones) turns.push_back(bone.object->LocalRotation());
        return turns;
    };
    const auto before = pose();
    journey.RunFor(0.2f);
    return pose() != before;
}

// The player starts one star short, with 169 of the 170 that Lake George asks for, so a single
// landed fish has to tip the balance. The 19 stars on one fish of Belize are what the location's
// own counter shows.
TEST(WorldMap, ALockedLocationOpensWithTheStarsAndTheBadgeSaysSo) {
    Journey journey({.arrange = [](auto& player) {
        player.owned["stars"] = 169;
        player.fish["caranx_ruber"].stars = 19;
    }});
    journey.Start();
    EXPECT_FALSE(journey.Sees("WorldMapButton/Badge"));
    Open(journey, "WorldMap");
    journey.Picture("world_map");
    EXPECT_THAT(journey.Text("Location_belize"), HasSubstr("1. BELIZE"));
    EXPECT_EQ(journey.Text("Location_belize/Stars"), "19 / 1 000");
    EXPECT_TRUE(journey.Sees("Location_belize/Avatar"));
    EXPECT_EQ(journey.Text("Location_lake_george/Locked"), "170 stars to unlock 169 / 170");

    // The player is already in Belize, so the tap must not offer a trip. The half second gives an
    // unwanted dialog time to appear before its absence is checked.
    journey.Tap("Location_belize");
    journey.RunFor(0.5f);
    EXPECT_FALSE(journey.Sees("SimpleDialog"));
    journey.Tap("Location_lake_george");
    journey.WaitForText("SimpleDialog", "unlock Lake George");
    journey.Reach("SimpleDialog/Yes");
    journey.Picture("world_map_locked");
    journey.Tap("SimpleDialog/Yes");
    Close(journey, "WorldMap");
    // Yes in the dialog of a locked location only dismisses it; no move may have been requested.
    EXPECT_EQ(journey.network.Count("location_select"), 0);

    LandAFish(journey);
    journey.WaitFor("WorldMapButton/Badge");
    Open(journey, "WorldMap");
    EXPECT_FALSE(journey.Sees("Location_lake_george/Locked"));
    Close(journey, "WorldMap");
    // Opening the map is what clears the badge, so it must stay away after the closing although
    // the location is still new to the player.
    EXPECT_FALSE(journey.Sees("WorldMapButton/Badge"));
    journey.ExpectCountersMatchServer();
}

// The parameter is the location's internal name, from which the test forms widget names, the
// preference key and the names of the pictures.
class Voyage : public testing::TestWithParam<std::string> {};

TEST_P(Voyage, ALocationIsDownloadedJoinedAndFished) {
    const std::string& location = GetParam();
    Journey journey;
    StartAndEarnStars(journey, 1100);
    // Slows the transfer enough for the progress bar to be caught halfway. It is set after the
    // start, so the start does not run at this speed.
    journey.network.transferTime = 0.6;
    Open(journey, "WorldMap");
    Join(journey, location);

    // The bar belongs to the download widget, so it is read only before the arrival, while the map
    // is still open.
    auto& bar =
        *journey.WaitFor("Location_" + location + "/Download").FindInChildren<ui::BarFill>();
    journey.WaitFor("half the download", [&] { return bar.Progress() > 0.5f; });
    journey.Picture("world_map_download_" + location);
    // The server hears of the move only after the location is on the device; at half the download
    // nothing may have been sent.
    EXPECT_EQ(journey.network.Count("location_select"), 0);
    ArriveAt(journey, location);
    EXPECT_TRUE(journey.device.preferences.HasKey("location_joined:" + location));
    WaitUntilAtRest(journey);
    journey.Picture("location_" + location);

    // The strongest fish that is not the legend, which a new player meets last.
    journey.dice.Rig(Draw::Legendary, 0);
    journey.dice.Rig(Draw::Species, 0.999);
    HookAFish(journey);
    WinTheFight(journey);
    journey.WaitForText("MainButton", "Proceed");
    journey.Reach("MainButton");
    // As a player sees it who has looked a while.
    journey.RunFor(12);
    journey.Picture("catch_" + location);
    Proceed(journey);
    WaitUntilAtRest(journey);
    EXPECT_EQ(journey.Player().fishCaught, 1);
    journey.ExpectCountersMatchServer();

    Open(journey, "FishList");
    journey.Picture("fish_list_" + location);
    EXPECT_EQ(journey.Text("FishList/Caught"), "Caught: 1/10");
    // The list is opened after the catch, so its model shows a fish this player has really caught.
    EXPECT_TRUE(Swims(journey, journey.WaitFor("FishList/LiveFish")));
    Close(journey, "FishList");
    Open(journey, "WorldMap");
    EXPECT_TRUE(journey.Sees("Location_" + location + "/Avatar"));
}

// The last argument names each case after its location. GoogleTest accepts only letters, digits
// and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(WorldMap, Voyage,
                         testing::Values("lake_george", "dalalven", "tokyo_bay", "konigssee"),
                         [](const auto& test) { return test.param; });

TEST(WorldMap, OnlyTheLastJoinCountsAndOnlyWhileTheMapIsOpen) {
    Journey journey;
    StartAndEarnStars(journey, 1100);
    // Long enough for the second trip to be confirmed while the first download is still running.
    journey.network.transferTime = 1.5;
    Open(journey, "WorldMap");
    Join(journey, "lake_george");
    journey.WaitFor("Location_lake_george/Download");
    Join(journey, "dalalven");
    journey.WaitFor("Location_dalalven/Download");
    EXPECT_FALSE(journey.Sees("Location_lake_george/Download"));

    Close(journey, "WorldMap");
    // Closing the map gives up the trip but not the download, which runs to its end. The further
    // second leaves room for a late move request, which must not come.
    journey.WaitFor("the download's end",
                    [&] { return !journey.Data().startup.currentlyDownloadingAssetBundle.Value; });
    journey.RunFor(1);
    EXPECT_EQ(journey.network.Count("location_select"), 0);

    // It stayed on the device, and Belize is built in.
    const std::size_t downloads = journey.network.downloads.size();
    // Dalalven has to come first: the player is still in Belize, where a tap on Belize opens no
    // dialog to confirm.
    for (const char* location : {"dalalven", "belize"}) {
        Open(journey, "WorldMap");
        Join(journey, location);
        ArriveAt(journey, location);
    }
    EXPECT_EQ(journey.network.downloads.size(), downloads);
    EXPECT_FALSE(journey.device.preferences.HasKey("location_joined:belize"));
}

TEST(WorldMap, OnceTheMoveIsAskedForNothingElseCanBeDoneOnASlowLine) {
    Journey journey;
    StartAndEarnStars(journey, 1100);
    // The first trip needs a download and the second does not, so the lock is tested on both ways
    // to a move. Belize can only be second, because the player starts there.
    for (const std::string location : {"lake_george", "belize"}) {
        SCOPED_TRACE(location);
        Open(journey, "WorldMap");
        // Set after Open, so that the map's list still arrives quickly and only the move has to
        // wait. With 3 seconds of delay, the checks half a second after the request fall well
        // before the answer.
        journey.network.delay = 3;
        // In the second round the count already holds the first move, so the wait looks for an
        // increase and not for a fixed number.
        const int asked = journey.network.Count("location_select");
        Join(journey, location);
        journey.WaitFor("the request",
                        [&] { return journey.network.Count("location_select") > asked; });
        journey.RunFor(0.5f);
        EXPECT_FALSE(journey.CanTap("WorldMap/Close"));
        EXPECT_FALSE(journey.CanTap("Start"));
        // The line is fast again before the arrival, and the next round opens the map on it.
        journey.network.delay = 0.05;
        ArriveAt(journey, location);
        WaitUntilAtRest(journey);
    }
    EXPECT_EQ(journey.network.Count("fish_cast"), 0);
}

TEST(WorldMap, AReleaseIsCountedDownAndListsMayChangeTheirLength) {
    Journey journey({.arrange = [](auto& player) { player.owned["stars"] = 450; }});
    // Set before the start, so the first list is already changed. Entry 2 is Dalalven, due in 8
    // seconds; entry 3 is Tokyo Bay, whose -1 stands for a release without a date. Erasing entry 4
    // comes last and leaves the places of the earlier ones as they are.
    EditReplies(journey, "location_list", "locations", [](Json& locations) {
        locations[2]["unlocked"] = false;
        locations[2]["release_in"] = 8;
        locations[3]["release_in"] = -1;
        locations.erase(4);
    });
    journey.Start();
    journey.WaitForText("NewLocationIn", "7s");
    journey.Picture("new_location_in");
    Open(journey, "WorldMap");
    journey.Tap("Location_tokyo_bay");
    journey.WaitForText("SimpleDialog", "Coming Soon");
    journey.Reach("SimpleDialog/Yes");
    journey.Picture("world_map_coming_soon_dialog");
    journey.Tap("SimpleDialog/Yes");
    journey.WaitForText("Location_dalalven/Dated", "Opens in 4S");
    journey.Picture("world_map_coming_soon");
    EXPECT_EQ(journey.Text("Location_tokyo_bay"), "4. COMING SOON");
    Close(journey, "WorldMap");

    // An empty function takes the edit away, so the next list comes as the server has it, with
    // Dalalven open and the erased location back. The map then has to grow by one entry.
    journey.network.editMessage = {};
    journey.WaitFor("WorldMapButton/Badge");
    journey.WaitUntilGone("NewLocationIn");
    Open(journey, "WorldMap");
    journey.Reach("Location_konigssee");
    journey.Reach("Location_dalalven");
    EXPECT_TRUE(journey.Sees("Location_dalalven/TravelSign"));

    // Cuts the list to its first location. The new array holds its own copy of that entry before
    // the old list is overwritten.
    EditReplies(journey, "location_list", "locations",
                [](Json& all) { all = Json::array({all[0]}); });
    // The map stays open here, so its existing widgets have to follow the shorter list without
    // being opened anew.
    journey.Pause(5);
    journey.WaitUntilGone("Location_dalalven");
    journey.Reach("Location_belize");
}

// The edit has to be in place before Start, because registration decides the first scene. The test
// then leaves the map by tapping the location the player is already in, and the wish to open the
// map must be used up by then.
TEST(WorldMap, APlayerWhoStartsOnTheMapLeavesItByTheirOwnLocation) {
    Journey journey;
    EditReplies(journey, "user_register", "start_scene", [](Json& scene) { scene = "world"; });
    journey.Start();
    journey.WaitFor("WorldMap");
    journey.RunFor(0.3f);
    journey.Tap("Location_belize");
    journey.Reach("WorldMapButton");
    EXPECT_FALSE(journey.Data().startup.shouldOpenWorldAtStart.Value);
}

TEST(FishList, CaughtAndUncaughtFishSwimAndATapAsksForTheFish) {
    // Three different fish are given, which makes the 3 of "3/10"; the number of catches of each
    // does not enter into it.
    Journey journey({.arrange = [](auto& player) {
        player.fish["caranx_ruber"] = {.catches = 9, .stars = 42};
        player.fish["holacanthus_ciliaris"] = {.catches = 2, .stars = 17};
        player.fish["gymnothorax_funebris"] = {.catches = 1, .stars = 8};
    }});
    journey.Start();
    Open(journey, "FishList");
    journey.Picture("fish_list");
    EXPECT_EQ(journey.Text("FishList/TitleBar"), "FISH OF BELIZE");
    EXPECT_EQ(journey.Text("FishList/Caught"), "Caught: 3/10");
    EXPECT_THAT(journey.Text("Fish_caranx_ruber"), HasSubstr("42 / 100"));

    const SceneObject& jack = journey.WaitFor("Fish_caranx_ruber");
    const SceneObject& tarpon = journey.WaitFor("Fish_megalops_atlanticus");
    // These references are used again after the list has been closed and reopened, so the test
    // also relies on the frames being kept and not rebuilt.
    const SceneObject& grid = *jack.Parent();
    // In English, Atlantic Tarpon comes first and Bar Jack second.
    EXPECT_EQ(NamesOf(grid), Seating(journey));
    EXPECT_EQ(LookOf(jack), "solid");
    EXPECT_EQ(LookOf(tarpon), "dark");
    EXPECT_TRUE(Swims(journey, jack) && Swims(journey, tarpon));

    // Seats count from zero: 9 is the last of ten, the legend's, and 1 is Bar Jack's. The
    // comparison with Seating above is what backs these numbers.
    const SceneObject& legend = grid.Child(9);
    const SceneObject& second = grid.Child(1);
    EXPECT_EQ(LookOf(second), "solid") << "Bar Jack and Queen Angelfish are caught";
    // The legend's seat is below the visible part of the list, so its model is hidden until the
    // tap brings it into view.
    EXPECT_EQ(LookOf(legend), "none");
    journey.Tap("Fish_aetobatus_narinari");
    journey.RunFor(0.3f);
    journey.Picture("fish_list_legendary");
    EXPECT_EQ(LookOf(legend), "dark");
    EXPECT_EQ(LookOf(second), "none") << "the top row has scrolled out of sight";
    EXPECT_TRUE(journey.Sees("LegendaryLock"));
    EXPECT_EQ(journey.Data().meta.currentFishInfo.fish_name, "aetobatus_narinari");
    journey.Tap("FishInfo/Close");
    journey.WaitUntilGone("FishInfo");
    Close(journey, "FishList");

    // Replaces the whole record of each fish of the location while the list is closed; the next
    // Open then has to show the legend without its lock and in full colour.
    journey.EditPlayer([&](auto& player) {
        for (const auto& fish : journey.Data().worldmap.locationFishList.fishes)
            player.fish[fish.name] = {.stars = 90, .researched = 4};
    });
    Open(journey, "FishList");
    journey.Picture("fish_list_complete");
    EXPECT_FALSE(journey.Sees("LegendaryLock"));
    EXPECT_EQ(LookOf(legend), "solid");
    Close(journey, "FishList");
    Open(journey, "FishList");
    // Swims is false for a hidden model, so this also requires the legend to be in view after
    // another reopening.
    EXPECT_TRUE(Swims(journey, legend));
    journey.ExpectCountersMatchServer();
}

TEST(FishList, ModelsBeyondTheWindowAreHiddenWhileItOpensOrCloses) {
    Journey journey;
    journey.Start();
    Open(journey, "FishList");
    const SceneObject& grid = *journey.WaitFor("Fish_caranx_ruber").Parent();
    // Counts the frames whose model is drawn; each comparison adds 1 or 0.
    const auto shownModels = [&grid] {
        int shown = 0;
        for (const SceneObject& frame : grid.Children()) shown += LookOf(frame) != "none";
        return shown;
    };
    const auto open = shownModels();
    EXPECT_GT(open, 0);
    Close(journey, "FishList");

    // Those near the narrow window may show; the farther ones wait for it.
    journey.Tap("FishListButton");
    // Counted straight after the tap, without waiting for the close button, because the window is
    // still narrow only at that moment.
    EXPECT_LT(shownModels(), open);
    journey.Reach("FishList/Close");
    journey.RunFor(0.3f);
    EXPECT_EQ(shownModels(), open);

    journey.Tap("FishList/Close");
    int fewest = open;
    // The condition doubles as a probe: each time it is asked, it notes the smallest number of
    // models seen so far. The check for the inactive grid comes first, since a closed list shows
    // no models and its zero would hide a failure.
    journey.WaitFor("the closing", [&] {
        if (!grid.IsActiveInHierarchy()) return true;
        fewest = std::min(fewest, shownModels());
        return false;
    });
    // On a screen as short as 3:4, every model in view stays within the wider closing margin.
    if (journey.GetEngine().ScreenSize().y > 2000) {
        EXPECT_LT(fewest, open);
    }
}

TEST(FishList, AnEarlyCloseWaitsAndTheBaitButtonLeadsToTheShop) {
    Journey journey;
    journey.Start();
    journey.Tap("FishListButton");
    // Tapped while the list is still opening, which is why Open is not used here. The list must
    // still be there 0.35 seconds later and then go by itself, without a second tap.
    journey.Tap("FishList/Close");
    journey.RunFor(0.35f);
    EXPECT_TRUE(journey.Sees("FishList"));
    journey.WaitUntilGone("FishList", 1);

    Open(journey, "FishList");
    journey.Tap("BaitShop");
    journey.WaitFor("Shop");
    EXPECT_FALSE(journey.Sees("FishList"));
    // The shop must open on bait, and the list must have closed behind it.
    EXPECT_EQ(journey.Data().shop.shopTypeToBeShown.Value, ShopPurchaseType::bait);
    journey.Tap("Shop/Close");
    journey.Reach("FishListButton");
}

TEST(FishList, ListsOfAnyLengthStayInsideTheFrames) {
    Journey journey;
    journey.Start();
    // Fewer fish than the ten frames, more than them, and none at all.
    for (const int length : {3, 14, 0}) {
        EditReplies(journey, "location_fish", "fishes", [length](Json& fishes) {
            // Takes the old list out and leaves an empty array to fill. The first nine fish repeat
            // as needed: with 14, entries 9 to 13 are fish 0 to 4 again. The server's own list
            // must therefore hold at least nine.
            const Json all = std::exchange(fishes, Json::array());
            for (int i = 0; i < length; ++i) fishes.push_back(all[i % 9]);
        });
        Open(journey, "FishList");
        int shown = 0;
        // Unused frames remain children of the content and are only inactive, so the active ones
        // are counted. For 14 fish that is 10.
        for (const SceneObject& frame :
             journey.WaitFor("FishList").FindDescendant("Content")->Children())
            shown += frame.IsActive();
        EXPECT_EQ(shown, std::min(length, 10));
        Close(journey, "FishList");
    }
}

// Puts a bare fish widget on the pop-up canvas, outside any screen. It needs a started journey,
// because the canvas and the server connection are looked up and used without a check.
FishUIInstancer& AddLiveFish(Journey& journey) {
    SceneObject& canvas = *journey.GetEngine().scenes.FindActive("PopUpsCanvas");
    return canvas.AddChild("Widget", ui::Sized(400, 400))
        .Add<FishUIInstancer>(
            {journey.Data(), journey.Context().resourcesLoader,
             ServerConnectionManager::Instance->Operations<WorldMapOperations>()});
}

TEST(LiveFish, WidgetsShareOneCatalogueRequestAndOneDownloadAndKeepTheirLooks) {
    Journey journey;
    journey.Start();
    // Both counts are taken after the start and compared by difference, so whatever the start
    // itself asked for does not matter.
    const int requests = journey.network.Count("fish_lab_list");
    const std::size_t downloads = journey.network.downloads.size();
    auto& dark = AddLiveFish(journey);
    auto& ghost = AddLiveFish(journey);
    auto& unknown = AddLiveFish(journey);
    dark.InstantiateDarkFish("lepomis_gibbosus", "", true);
    ghost.InstantiateFish("rhinichthys_atratulus", "", true);
    unknown.InstantiateFish("piscis_ignotus", "", false);

    // The answers also reach a widget whose screen is closed.
    dark.Object().SetActive(false);
    // Asks HasFish and not LookOf, because the model of an inactive widget counts as "none" even
    // when it has arrived. The widget is switched on again before its look is checked.
    journey.WaitFor("both fish", [&] { return dark.HasFish() && ghost.HasFish(); });
    dark.Object().SetActive(true);
    journey.RunFor(1);
    EXPECT_EQ(LookOf(dark.Object()), "dark");
    EXPECT_EQ(LookOf(ghost.Object()), "ghost");
    EXPECT_EQ(LookOf(unknown.Object()), "none");
    EXPECT_TRUE(Swims(journey, dark.Object()));
    EXPECT_EQ(journey.network.Count("fish_lab_list"), requests + 1);
    // Three widgets asked and two got a fish, yet one catalogue request and one download must have
    // served them all.
    EXPECT_EQ(journey.network.downloads.size(), downloads + 1);

    // One that asks and goes away does not keep the others from asking.
    unknown.InstantiateFish("caranx_ruber", "", false);
    // Destroyed right after asking, before an answer can come. The reference is not used again,
    // and the next widget asks for the same fish to show that the request was not left hanging.
    unknown.Object().Destroy();
    journey.RunFor(1);
    auto& late = AddLiveFish(journey);
    late.InstantiateFish("caranx_ruber", "", false);
    journey.WaitFor("the last fish", [&] { return LookOf(late.Object()) == "solid"; });

    // The removal runs as a routine of the widget itself, so it takes game time and has to be
    // waited for.
    late.StartRoutine(late.DestroyInstance(0.5f));
    journey.WaitFor(
        "its removal", [&] { return !late.HasFish(); }, 1);
}

// An unknown fish must not lead to a new request from each button: the first answer already
// settles that the catalogue lacks it. Waiting for an idle network between the buttons rules out
// that they merely shared a request under way.
TEST(LiveFish, ButtonsOfAFishTheCatalogueLacksAskForItOnce) {
    Journey journey;
    journey.Start();
    const int requests = journey.network.Count("fish_lab_list");
    // One button after another, each after the last one's answer.
    for (int button = 0; button < 3; ++button) {
        AddLiveFish(journey).InstantiateFish("piscis_ignotus", "", false);
        journey.WaitFor("the catalogue", [&] { return journey.network.IsIdle(); });
        journey.RunFor(0.2f);
    }
    EXPECT_EQ(journey.network.Count("fish_lab_list"), requests + 1);
}

}  // namespace
}  // namespace brinvale
