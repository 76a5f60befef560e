/*
 * Plays the town, and the gear and orders that belong to it, by taps and swipes, then compares
 * what the game holds with what the server holds. The helpers build on one another: GoToTown
 * starts the game and enters the town, CollectAll clears the first bubbles, Select brings a
 * building into view and taps it, and OpenUpgrade goes on to its window. Tests of timing hold
 * replies back with the network's stalled flag or its delay, and count requests to show that
 * nothing was sent twice. Most outcomes are read from the game's data through Data or from the
 * server's side through Player, with ExpectCountersMatchServer tying the two together.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <regex>

#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/sight.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "model/game_data.h"
#include "model/town/town_data.h"
#include "platform/render/renderer.h"
#include "town/buildings/building.h"
#include "town/camera/camera_scroll_behaviour.h"

namespace brinvale {
namespace {

// Searches from the root of all scenes rather than in one of them. The result is dereferenced
// right after Fail, so this relies on Fail not returning.
SceneObject& Object(Journey& journey, std::string_view name) {
    SceneObject* object = journey.GetEngine().scenes.Root().FindDescendant(name);
    if (!object) journey.Fail("There is no " + std::string(name));
    return *object;
}

/// From the fishing scene, through the menu's Town button.
void GoToTown(Journey& journey, bool somethingWaits = false) {
    // Starts the game itself, so a test has to arrange its player, or set anything that the start
    // reads, before calling this.
    journey.Start();
    // The home and the restaurant of a new player are due at once.
    if (somethingWaits) {
        journey.WaitFor("TownMark");
        journey.Picture("fishing_town_button");
    }
    journey.Tap("TownButton");
    // The scene's name alone would be too early: play has to have begun, and the replies that the
    // town asks for on entry have to be in, or bubbles and levels could still change under the
    // test.
    journey.WaitFor("the town", [&] {
        return journey.GetEngine().scenes.ActiveName() == "brinvale" && journey.IsPlaying() &&
               journey.network.IsIdle();
    });
    journey.RunFor(0.5f);
}

/// Back through the Town's Go Fishing button, whatever is still on its way.
void GoFishing(Journey& journey) {
    journey.Tap("FishingButton");
    // Does not wait for the network, unlike GoToTown. Some tests leave while a reply is held back,
    // and waiting for it here would defeat them.
    journey.WaitFor("the fishing scene", [&] {
        return journey.GetEngine().scenes.ActiveName() == "FishingMode" && journey.IsPlaying();
    });
}

/// Where a point of the town shows on the screen.
Vector2 OnScreen(Journey& journey, Vector3 point) {
    // The result holds for the camera as it stands now; after a swipe the point has to be taken
    // again, as Bring does.
    return Camera::Main(journey.GetEngine())->WorldToScreenPoint(point);
}

// The rig's z grows inland, so a larger value means that the view has moved away from the shore.
float RigZ(Journey& journey) {
    return Object(journey, "CameraRig").Position().z;
}

/// A swipe of a share of the screen's height: up to go back to the shore, down to go inland.
void Swipe(Journey& journey, float from, float to) {
    // Shares count from the bottom of the screen. On a screen 1000 high, Swipe(journey, 0.6f,
    // 0.4f) presses at 600 and drags to 400, which moves the view inland. The two seconds at the
    // end let the glide die out, so that points taken afterwards stay put.
    const Vector2 screen = journey.GetEngine().ScreenSize();
    journey.Press({screen.x / 2, screen.y * from});
    journey.DragTo({screen.x / 2, screen.y * to}, 0.1f);
    journey.Release();
    journey.RunFor(2);
}

TEST(TownJourneys, ANewPlayerCollectsTheHomeAndTheRestaurantAndGoesBack) {
    Journey journey;
    GoToTown(journey, true);
    journey.Picture("town_first_visit");
    // Held by reference, so each later check reads the current state. This works because the game
    // is started once in this test; a restart would replace the data.
    const TownData& town = journey.Data().town;
    // The first fog's edge lies past the top of the screen: its button waits under the bar.
    EXPECT_LT(Object(journey, "ExploreButton").Frame().WorldRect().max.y,
              Object(journey, "StatusBar").Frame().WorldRect().min.y);
    EXPECT_TRUE(town.buildings.DoesBuildingHaveNotification(BuildingsEnum::home));
    EXPECT_TRUE(town.buildings.DoesBuildingHaveNotification(BuildingsEnum::restaurant));
    EXPECT_FALSE(town.buildings.DoesBuildingHaveNotification(BuildingsEnum::fish_lab));

    // A tap on the home fires its bubble, without selecting it.
    const auto bucksBefore = journey.Data().currencies.playerBucks.Value;
    journey.TapAt(OnScreen(journey, Object(journey, "plot_home").Position()));
    journey.WaitFor("the home's collect",
                    [&] { return journey.Data().currencies.playerBucks.Value > bucksBefore; });
    journey.ExpectCountersMatchServer();
    // While a bubble waits, a tap on the building goes to the bubble. Had it selected the building
    // as well, the options would now cover the town.
    EXPECT_EQ(town.selectedBuildingEnum.selectedBuilding, BuildingsEnum::None);
    EXPECT_GT(town.buildings.home.next_collect, 0);

    // A tap on the bubble itself, which is left only over the restaurant.
    if (!journey.CanTap("Notification/Button")) Swipe(journey, 0.6f, 0.4f);
    journey.Tap("Notification/Button");
    // The bubble can go before the server has answered, so the wait also asks for a quiet network
    // before the counters are compared.
    journey.WaitFor("the restaurant's collect", [&] {
        return !town.buildings.DoesBuildingHaveNotification(BuildingsEnum::restaurant) &&
               journey.network.IsIdle();
    });
    journey.RunFor(2);
    journey.ExpectCountersMatchServer();
    EXPECT_GT(town.buildings.restaurant.next_collect, 0);
    EXPECT_FALSE(journey.Sees("Notification/Button"));

    journey.Tap("FishingButton");
    journey.WaitFor("the fishing scene", [&] {
        return journey.GetEngine().scenes.ActiveName() == "FishingMode" && journey.IsPlaying() &&
               journey.network.IsIdle();
    });
    // Nothing waits in the town now.
    journey.RunFor(1);
    // GoToTown waited for this same mark at the beginning, so its absence shows that both collects
    // were noticed in the fishing scene too.
    EXPECT_FALSE(journey.Sees("TownMark"));
}

TEST(TownJourneys, ATapSelectsABuildingAndASecondTapOrTheGroundClosesIt) {
    Journey journey;
    GoToTown(journey);
    const TownData& town = journey.Data().town;
    // One point serves all the taps on the tank, since nothing in this test moves the camera. The
    // tank has no bubble here, so the first tap already selects it and CollectAll is not needed.
    const Vector2 tank = OnScreen(journey, Object(journey, "plot_fish_tank").Position());
    journey.TapAt(tank);
    EXPECT_EQ(town.selectedBuildingEnum.selectedBuilding, BuildingsEnum::fish_tank);
    EXPECT_TRUE(Object(journey, "fish_tank").FindDescendant("glow")->IsActiveInHierarchy());
    journey.TapAt(tank);
    EXPECT_EQ(town.selectedBuildingEnum.selectedBuilding, BuildingsEnum::None);

    journey.TapAt(tank);
    journey.TapAt(OnScreen(journey, {-14, 0, 8}));
    EXPECT_EQ(town.selectedBuildingEnum.selectedBuilding, BuildingsEnum::None);
    // The selection ends at once, but the options take a moment to leave the screen.
    journey.RunFor(1);
    EXPECT_FALSE(journey.Sees("BuildingOptions"));

    journey.ExpectCountersMatchServer();
}

TEST(TownJourneys, TheTownGlidesUnderAFingerAndAShortDragStillSelects) {
    Journey journey;
    GoToTown(journey);
    const TownData& town = journey.Data().town;
    // Where the view starts, kept for two comparisons: a drag has to move well past it, and the
    // lower limit may not lie above it.
    const float foot = RigZ(journey);
    const Vector2 screen = journey.GetEngine().ScreenSize();

    // Dragging down the screen brings the far side of the town into view.
    journey.Press({screen.x / 2, screen.y * 0.6f});
    journey.DragTo({screen.x / 2, screen.y * 0.3f}, 0.3f);
    journey.Release();
    journey.RunFor(1);
    const float dragged = RigZ(journey);
    // The drag covers 0.3 of the screen's height and has to move the rig by more than 5 units. The
    // selection is checked as well, because a drag that ends over a building must not count as a
    // tap on it.
    EXPECT_GT(dragged, foot + 5);
    EXPECT_EQ(town.selectedBuildingEnum.selectedBuilding, BuildingsEnum::None);

    // A swipe glides on and stops at the limit of the explored town.
    for (int swipe = 0; swipe < 4; ++swipe) Swipe(journey, 0.8f, 0.1f);
    // LayerMax(0) is the limit while no fog has been cleared. Four long swipes are more than the
    // way there needs, so the rig has to be resting at the limit and not merely passing it.
    const auto& scroll = Object(journey, "CameraRig").Get<CameraScrollBehaviour>();
    EXPECT_NEAR(RigZ(journey), scroll.LayerMax(0), 0.5f);
    journey.Picture("town_far_end");

    // Back down to the foot, where a drag of a few pixels is still a tap. A squarer screen
    // starts further inland than it may go.
    for (int swipe = 0; swipe < 4; ++swipe) Swipe(journey, 0.1f, 0.8f);
    EXPECT_NEAR(RigZ(journey), scroll.Min(), 0.5f);
    EXPECT_LE(scroll.Min(), foot);
    // Taken anew, since the swipes have moved the camera since the start.
    const Vector2 tank = OnScreen(journey, Object(journey, "plot_fish_tank").Position());
    journey.Press(tank);
    // Twenty pixels are few enough for the release to count as a tap still. A single frame
    // follows, so the selection has to come with the release and not after a glide.
    journey.DragTo(tank + Vector2(0, 20), 0.1f);
    journey.Release();
    journey.RunFrame();
    EXPECT_EQ(town.selectedBuildingEnum.selectedBuilding, BuildingsEnum::fish_tank);
}

/// Glides the town until the point shows in the middle of the screen, as a tablet's shorter view
/// may need.
Vector2 Bring(Journey& journey, Vector3 point) {
    // Only the height matters, and anything between 0.3 and 0.7 of it will do. On a screen 1000
    // high, a point at 900 lies above 700, so a swipe from 600 to 450 brings it down, and it is
    // measured again. That band is wider than one swipe, which leaves room for the glide. After
    // six swipes the last position is returned even if it is still outside, for example when the
    // town's limit stops the view.
    const float height = journey.GetEngine().ScreenSize().y;
    Vector2 at = OnScreen(journey, point);
    for (int swipe = 0; swipe < 6; ++swipe) {
        if (at.y > height * 0.7f) {
            Swipe(journey, 0.6f, 0.45f);
        } else if (at.y < height * 0.3f) {
            Swipe(journey, 0.45f, 0.6f);
        } else {
            break;
        }
        at = OnScreen(journey, point);
    }
    return at;
}

// What the tap does depends on the building: with a bubble waiting it collects or confirms, with
// none it selects, and on a building already selected it closes the options. Callers have to know
// which of these is due.
void Select(Journey& journey, std::string_view building) {
    // A window that is closing still covers the town with its veil.
    journey.RunFor(1.2f);
    journey.TapAt(Bring(journey, Object(journey, "plot_" + std::string(building)).Position()));
    journey.RunFor(0.5f);
}

TEST(TownJourneys, TheHomeIsUpgradedInAMinuteAndItsConfirmationPaysStars) {
    Journey journey;
    GoToTown(journey);
    const TownData& town = journey.Data().town;
    // The first tap collects; the next selects.
    Select(journey, "home");
    // The next tap selects only if the bubble has gone, and the collect should be answered before
    // the upgrade is paid for, so both are awaited.
    journey.WaitFor("the collect", [&] {
        return !town.buildings.DoesBuildingHaveNotification(BuildingsEnum::home) &&
               journey.network.IsIdle();
    });
    Select(journey, "home");
    journey.Picture("town_options_home");
    journey.Tap("BuildingOptions/UpgradeButton");
    journey.Reach("UpgradeWindow/Upgrade");
    journey.Picture("town_upgrade_window_home");
    journey.Tap("UpgradeWindow/Upgrade");
    // The time left is -1 while no upgrade runs, so a value above 0 means that the countdown has
    // begun.
    journey.WaitFor("the upgrade to start",
                    [&] { return town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::home) > 0; });
    journey.ExpectCountersMatchServer();
    journey.RunFor(2);
    journey.Picture("town_upgrading_home");

    // A home that makes bucks can show a collect bubble too, so the type has to be checked along
    // with the bubble. The limit of 90 leaves room for an upgrade that takes a minute.
    journey.WaitFor(
        "the confirm bubble",
        [&] {
            return town.buildings.DoesBuildingHaveNotification(BuildingsEnum::home) &&
                   town.buildings.GetNotificationType(BuildingsEnum::home) ==
                       NotificationType::confirm;
        },
        90);
    // Read before the tap that confirms; read after it, the stars might already be counted and the
    // wait below would never end.
    const auto stars = journey.Data().currencies.playerStars.Value;
    Select(journey, "home");
    journey.WaitFor("the stars",
                    [&] { return journey.Data().currencies.playerStars.Value > stars; });
    journey.RunFor(2);
    EXPECT_EQ(town.buildings.GetCurrentLevelOf(BuildingsEnum::home), 2);
    journey.ExpectCountersMatchServer();
    // The home went on making bucks through its upgrade, and its countdown with it.
    const auto now = std::chrono::system_clock::to_time_t(journey.device.wallClock.UtcNow());
    // The server keeps the moment when the collect is due, while the game counts down the seconds
    // left. With dueAt at 1000 and now at 940, the game may show 58 to 62. A moment already past
    // would give a negative number, which the maximum turns into 0.
    const auto due = std::max<std::int64_t>(0, journey.Player().buildings["home"].dueAt - now);
    EXPECT_NEAR(town.buildings.home.next_collect, due, 2);
}

/// Collects the two bubbles of a new player, so that taps select.
void CollectAll(Journey& journey) {
    // Meant to be called once, right after GoToTown, for a player whose home and restaurant both
    // have a bubble. Without a bubble the same taps would select the buildings and leave options
    // open.
    const TownData& town = journey.Data().town;
    for (const auto* building : {"home", "restaurant"}) {
        Select(journey, building);
        // Each collect is answered before the next building is tapped, so the second tap does not
        // meet a reply to the first.
        journey.WaitFor("the collect", [&] { return journey.network.IsIdle(); });
    }
    journey.RunFor(2);
    EXPECT_FALSE(town.buildings.DoesBuildingHaveNotification(BuildingsEnum::home));
}

// Escape presses the cross of a building's options.
TEST(TownJourneys, EscapeClosesABuildingsOptions) {
    Journey journey;
    GoToTown(journey);
    CollectAll(journey);
    const TownData& town = journey.Data().town;
    Select(journey, "fish_tank");
    // Waits until the cross can be used, since Escape stands in for pressing it; the key would
    // find nothing to close while the options are still coming in.
    journey.Reach("BuildingOptions/Close");
    journey.Picture("town_options_tank");
    journey.GetEngine().input.PressKey(Key::Escape);
    journey.RunFor(1);
    EXPECT_EQ(town.selectedBuildingEnum.selectedBuilding, BuildingsEnum::None);
    EXPECT_FALSE(journey.Sees("BuildingOptions"));
}

TEST(TownJourneys, ACollectStandsAgainstABuildingsReplyThatSetOutBeforeIt) {
    Journey journey;
    GoToTown(journey);
    // Later compared as a difference, so collects made on the way here do not matter.
    const int collects = journey.network.Count("building_collect_2");
    // A reconnect asks for the buildings again, and the slow reply still has the restaurant due
    // when it lands after the tap's collect has left.
    journey.network.delay = 2;
    // Noted before the connection is cut, so that only a request made after the reconnect ends the
    // wait below.
    const int asked = journey.network.Count("user_buildings_2");
    journey.network.CutConnections();
    journey.Pause(5);
    // The order is the point of the test: the buildings have to be asked for before the tap. Had
    // the collect left first, the server's answer would already include it and there would be no
    // outdated reply to withstand.
    journey.WaitFor("the buildings to be asked again",
                    [&] { return journey.network.Count("user_buildings_2") > asked; });
    Select(journey, "restaurant");
    journey.WaitFor("the replies", [&] { return journey.network.IsIdle(); });
    journey.RunFor(2);
    // The outdated reply still says that the restaurant is due; taking it at its word would bring
    // the bubble back for a reward that has been collected.
    EXPECT_FALSE(
        journey.Data().town.buildings.DoesBuildingHaveNotification(BuildingsEnum::restaurant));
    EXPECT_EQ(journey.network.Count("building_collect_2"), collects + 1);
    journey.ExpectCountersMatchServer();
}

TEST(TownJourneys, ACollectAnsweredAfterGoingFishingReachesTheFishingCounter) {
    Journey journey;
    GoToTown(journey);
    const int collects = journey.network.Count("building_collect_2");
    // Held back before the tap, so that the answer cannot arrive in the town. The wait below
    // therefore looks at the number of requests sent, since the network does not become idle until
    // the reply is let go.
    journey.network.stalled = true;
    journey.TapAt(OnScreen(journey, Object(journey, "plot_home").Position()));
    journey.WaitFor("the collect to leave",
                    [&] { return journey.network.Count("building_collect_2") == collects + 1; });
    GoFishing(journey);
    journey.network.stalled = false;
    // The bucks arrive when the town that asked for them has been left, and the fishing scene's
    // own counter has to show them nevertheless.
    journey.ExpectCountersMatchServer();
}

// The building must have no bubble and must not be selected yet, or the tap in Select would
// collect or close instead of opening the options. It ends with the window open and nothing
// started.
void OpenUpgrade(Journey& journey, std::string_view building) {
    Select(journey, building);
    journey.Tap("BuildingOptions/UpgradeButton");
    journey.Reach("UpgradeWindow/Upgrade");
}

/// In a new player's town, with everything collected.
const TownData& StartTheHomesUpgrade(Journey& journey) {
    // Returns as soon as the countdown runs, which can be before the server has answered; a test
    // that needs the reply waits for it itself. The reference points into the journey's data and
    // lives no longer than that.
    GoToTown(journey);
    CollectAll(journey);
    const TownData& town = journey.Data().town;
    OpenUpgrade(journey, "home");
    journey.Tap("UpgradeWindow/Upgrade");
    journey.WaitFor("the home's upgrade",
                    [&] { return town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::home) > 0; });
    return town;
}

TEST(TownJourneys, ACancelConfirmedTwiceOnASlowNetworkIsSentOnce) {
    Journey journey;
    const TownData& town = StartTheHomesUpgrade(journey);
    // The start has to be settled first, or the cancel would be racing the upgrade's own reply as
    // well.
    journey.WaitFor("the upgrade's reply", [&] { return journey.network.IsIdle(); });
    journey.RunFor(1);
    // Three seconds keep the first cancel unanswered while the second is being confirmed, so the
    // home still offers its CancelButton for the second round.
    journey.network.delay = 3;
    Select(journey, "home");
    for (int press = 0; press < 2; ++press) {
        journey.Tap("BuildingOptions/CancelButton");
        journey.Tap("SimpleDialog/Yes");
        journey.WaitUntilGone("SimpleDialog");
    }
    // The time left goes back to -1 once no upgrade runs.
    journey.WaitFor("the refund", [&] {
        return town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::home) == -1 &&
               journey.network.IsIdle();
    });
    journey.RunFor(2);
    EXPECT_EQ(journey.network.Count("building_upgrade_cancel_2"), 1);
    journey.ExpectCountersMatchServer();
}

// Waits for an idle network, so a test that has stalled it must let it go first. The count is
// absolute: it fits a journey in which no other upgrade was finished at once.
void ExpectTheHomeUpgradedOnce(Journey& journey) {
    journey.WaitFor("the upgrade", [&] { return journey.network.IsIdle(); });
    journey.RunFor(2);
    EXPECT_EQ(journey.network.Count("building_upgrade_instant_2"), 1);
    EXPECT_EQ(journey.Data().town.buildings.GetCurrentLevelOf(BuildingsEnum::home), 2);
    journey.ExpectCountersMatchServer();
}

TEST(TownJourneys, AWindowTappedTwiceAsItClosesUpgradesOnce) {
    Journey journey;
    GoToTown(journey);
    CollectAll(journey);
    OpenUpgrade(journey, "home");
    // Reach gives the button's place, and both taps go to that bare point. The second one lands
    // there while the window is closing, whether or not the button would still be offered by name.
    const Vector2 instant = journey.Reach("UpgradeWindow/Instant");
    journey.TapAt(instant);
    journey.TapAt(instant);
    ExpectTheHomeUpgradedOnce(journey);
}

TEST(TownJourneys, AnUpgradeAskedAgainBeforeItsReplyIsSentOnce) {
    Journey journey;
    GoToTown(journey);
    CollectAll(journey);
    // The first reply is held back, so the home still shows its old level.
    journey.network.stalled = true;
    // The network is stalled only after CollectAll, which waits for its own replies and could not
    // finish otherwise.
    OpenUpgrade(journey, "home");
    journey.Tap("UpgradeWindow/Instant");
    // Time for the window to close, so that the second attempt begins from the town and not from
    // the window.
    journey.RunFor(1.2f);
    // The home's options may still stand.
    if (!journey.CanTap("BuildingOptions/UpgradeButton")) Select(journey, "home");
    journey.Tap("BuildingOptions/UpgradeButton");
    journey.RunFor(0.5f);
    // With the first request unanswered, the home looks as if it could still be upgraded from its
    // old level. Opening the window again would let the player pay for the same level twice.
    EXPECT_FALSE(journey.Sees("UpgradeWindow/Instant"));
    journey.network.stalled = false;
    ExpectTheHomeUpgradedOnce(journey);
}

TEST(TownJourneys, StarsOfAnUpgradeLeftBeforeTheirDustSettledReachTheFishingCounter) {
    Journey journey;
    GoToTown(journey);
    CollectAll(journey);
    // Read before the upgrade. This is the value that the wait below watches, and it is the signal
    // to leave.
    const auto stars = journey.Data().currencies.instantPlayerStars.Value;
    OpenUpgrade(journey, "home");
    journey.Tap("UpgradeWindow/Instant");
    journey.WaitFor("the upgrade's stars",
                    [&] { return journey.Data().currencies.instantPlayerStars.Value > stars; });
    // Leaves the moment the stars are counted, with no time given for their animation. The counter
    // in the fishing scene must not depend on that animation having finished.
    GoFishing(journey);
    journey.ExpectCountersMatchServer();
}

TEST(TownJourneys, UpgradesAreBlockedByRequirementsAndTheBuilderAndAreFinishedOrCancelled) {
    Journey journey;
    GoToTown(journey);
    CollectAll(journey);
    const TownData& town = journey.Data().town;

    // From one building to another, the tank's options fade and the restaurant's come. Both are
    // in view with the restaurant, the further of the two, brought down from the top.
    const Vector3 restaurant = Object(journey, "plot_restaurant").Position();
    Bring(journey, restaurant);
    journey.RunFor(1.2f);
    // Tapped directly and not through Select, which could swipe and push the restaurant out of
    // view again.
    journey.TapAt(OnScreen(journey, Object(journey, "plot_fish_tank").Position()));
    journey.RunFor(0.5f);
    EXPECT_THAT(journey.Text("BuildingOptions/Heading"), testing::HasSubstr("Tank"));
    journey.TapAt(OnScreen(journey, restaurant));
    // The heading is read twice on purpose. After 0.1 seconds the old options are still fading and
    // have to keep the tank's name; after 0.7 in all, the restaurant's are up. A heading that
    // changed at once would show the new name on the panel that is leaving.
    journey.RunFor(0.1f);
    EXPECT_THAT(journey.Text("BuildingOptions/Heading"), testing::HasSubstr("Tank"));
    journey.RunFor(0.6f);
    EXPECT_THAT(journey.Text("BuildingOptions/Heading"), testing::HasSubstr("Restaurant"));
    // The restaurant is selected already, so this tap closes its options. OpenUpgrade can then
    // select it afresh.
    Select(journey, "restaurant");

    // The restaurant needs the home at level 2: the dialog leads back to the window.
    OpenUpgrade(journey, "restaurant");
    journey.Picture("town_upgrade_window_requirement");
    journey.Tap("UpgradeWindow/Upgrade");
    journey.Reach("SimpleDialog/Yes");
    journey.Picture("town_requirements_dialog");
    journey.Tap("SimpleDialog/Yes");
    journey.Reach("UpgradeWindow/Upgrade");
    // Still -1: pressing Upgrade without the required home level led to the dialog and back, and
    // started nothing.
    EXPECT_EQ(town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::restaurant), -1);
    journey.Tap("UpgradeWindow/Close");

    OpenUpgrade(journey, "home");
    journey.Tap("UpgradeWindow/Upgrade");
    journey.WaitFor("the home's upgrade",
                    [&] { return town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::home) > 0; });

    // The builder is busy; finishing the home's job at once lets the tank's start.
    OpenUpgrade(journey, "fish_tank");
    // The home's upgrade occupies the builder, so this press brings up a dialog instead of a
    // countdown. Its FinishNow does two things in one press: it completes the home and starts the
    // tank, and both are checked below.
    journey.Tap("UpgradeWindow/Upgrade");
    journey.Reach("SimpleDialog/FinishNow");
    journey.Picture("town_no_builder_dialog");
    journey.Tap("SimpleDialog/FinishNow");
    journey.WaitFor("the tank's upgrade", [&] {
        return town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::fish_tank) > 0 &&
               journey.network.IsIdle();
    });
    EXPECT_EQ(town.buildings.GetCurrentLevelOf(BuildingsEnum::home), 2);
    journey.RunFor(3);
    journey.ExpectCountersMatchServer();

    // Cancelled, the tank's upgrade refunds its bucks.
    const auto bucks = journey.Player().owned["bucks"];
    Select(journey, "fish_tank");
    journey.Picture("town_options_upgrading");
    journey.Tap("BuildingOptions/CancelButton");
    journey.Tap("SimpleDialog/Yes");
    journey.WaitFor("the refund", [&] {
        return town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::fish_tank) == -1 &&
               journey.network.IsIdle();
    });
    journey.RunFor(3);
    EXPECT_GT(journey.Player().owned["bucks"], bucks);
    journey.ExpectCountersMatchServer();
}

TEST(TownJourneys, TheHomeIsFinishedNowAndItsInformationShowsItsFigures) {
    Journey journey;
    const TownData& town = StartTheHomesUpgrade(journey);
    // A running upgrade leaves no bubble on the home, so this tap selects it, and the options then
    // hold a FinishButton.
    Select(journey, "home");
    journey.Tap("BuildingOptions/FinishButton");
    journey.WaitFor("the home's new level", [&] {
        return town.buildings.GetCurrentLevelOf(BuildingsEnum::home) == 2 &&
               journey.network.IsIdle();
    });
    journey.RunFor(3);
    journey.ExpectCountersMatchServer();

    Select(journey, "home");
    journey.Tap("BuildingOptions/InfoButton");
    journey.Reach("BuildingInfo/Close");
    journey.RunFor(1.5f);
    EXPECT_THAT(journey.Text("BuildingInfo"), testing::HasSubstr("80"));
    journey.Picture("town_info_home");
    journey.Tap("BuildingInfo/Close");
}

TEST(TownJourneys, MissingBucksAreBoughtWithGoldAndTheUpgradeGoesOn) {
    // Starts the player with no bucks. The collects in CollectAll still bring some in, so the
    // purchase below is short of a part of the price.
    Journey journey({.arrange = [](devserver::Player& player) { player.owned["bucks"] = 0; }});
    GoToTown(journey);
    CollectAll(journey);
    const TownData& town = journey.Data().town;
    // Read after the collects and before the exchange, so the drop below can come only from the
    // gold paid for the missing bucks.
    const int gold = journey.Player().owned["gold"];
    OpenUpgrade(journey, "home");
    journey.Tap("UpgradeWindow/Upgrade");
    journey.Reach("SimpleDialog/FinishNow");
    journey.Picture("town_upgrade_exchange");
    journey.Tap("SimpleDialog/FinishNow");
    journey.WaitFor("the home's upgrade", [&] {
        return town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::home) > 0 &&
               journey.network.IsIdle();
    });
    EXPECT_LT(journey.Player().owned["gold"], gold);
    // The exchange covers just the gap. Say the price were 200 and the collects had brought 150:
    // it would add 50, the upgrade would take all 200, and nothing would be left. Any rest would
    // mean that too many were sold.
    EXPECT_EQ(journey.Player().owned["bucks"], 0) << "the missing bucks, and no more";
    journey.RunFor(1);
    journey.ExpectCountersMatchServer();
}

TEST(TownJourneys, FinishingNowWithTooLittleGoldOpensTheGoldStoreInTheTown) {
    Journey journey(
        {.arrange = [](devserver::Player& player) { player.owned["gold"] = 0; }, .sandbox = true});
    const TownData& town = StartTheHomesUpgrade(journey);
    Select(journey, "home");
    journey.Tap("BuildingOptions/FinishButton");
    // Waits for one of the goods and not merely for the store, so that the picture shows a filled
    // list.
    journey.WaitFor("the gold store's goods", [&] { return journey.Sees("gold_100"); });
    journey.RunFor(1);
    journey.Picture("town_finish_gold_store");
    // The store has to open over the town. The player stays in the same scene, no finishing
    // request goes out, and the upgrade runs on as if nothing had been pressed.
    EXPECT_EQ(journey.GetEngine().scenes.ActiveName(), "brinvale");
    EXPECT_EQ(journey.network.Count("building_upgrade_instant_2"), 0);
    EXPECT_GT(town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::home), 0);
    journey.ExpectCountersMatchServer();
}

// The option is the name of a button in the explore window, and the layer is the number that the
// fog has to reach, so calls come in the order 1, then 2. The view is swiped inland up to six
// times until the button can be tapped, and it stays inland afterwards; callers that need the
// shore swipe back themselves.
void Explore(Journey& journey, std::string_view option, int layer) {
    const TownData& town = journey.Data().town;
    for (int swipe = 0; swipe < 6 && !journey.CanTap("ExploreButton"); ++swipe)
        Swipe(journey, 0.6f, 0.45f);
    journey.Tap("ExploreButton");
    journey.Reach("Explore/Close");
    journey.WaitFor("the ways to explore", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    if (layer == 1) journey.Picture("town_explore");
    journey.Tap("Explore/" + std::string(option));
    // The fog's number changes before the clouds have gone, which is why one second later the
    // picture can still catch them melting. The later waits cover the new buildings and their
    // entrance.
    journey.WaitFor("the fog to go", [&] { return town.fogInfo.fog_layer == layer; });
    journey.RunFor(1);
    journey.Picture("town_fog_melting_" + std::to_string(layer));
    journey.WaitFor("the new buildings", [&] { return journey.network.IsIdle(); });
    journey.RunFor(3);
    journey.Picture("town_revealed_" + std::to_string(layer));
    journey.ExpectCountersMatchServer();
}

TEST(TownJourneys, BothFogLayersGoForBucksAndPearlsAndTheLabCollects) {
    // Exactly what the second layer's Option3 takes, so the count has to end at 0.
    Journey journey({.arrange = [](devserver::Player& player) { player.owned["pearls"] = 2; }});
    GoToTown(journey);
    CollectAll(journey);
    const TownData& town = journey.Data().town;
    // The plot itself is there from the start and can be found at any time; the building is its
    // first child, which stays off until the fog over it has gone.
    EXPECT_FALSE(Object(journey, "plot_fish_lab").Child(0).IsActive());

    Explore(journey, "Option2", 1);
    EXPECT_TRUE(Object(journey, "plot_fish_lab").Child(0).IsActive());
    EXPECT_FALSE(Object(journey, "CloudBank1").IsActive());
    // Herb shows the lab, and only a tap on it goes on; the lab's crystals are due.
    EXPECT_TRUE(journey.Sees("NewBuildingsTutorial"));
    EXPECT_TRUE(journey.Sees("TutorialArrow"));
    EXPECT_FALSE(journey.Sees("FishingButton"));
    EXPECT_FALSE(journey.Sees("ExploreButton"));
    // A tap beside the lab while the tutorial points at it. It must neither close the tutorial nor
    // bring back the buttons that it hides.
    Select(journey, "restaurant");
    EXPECT_TRUE(journey.Sees("NewBuildingsTutorial"));
    // Read before the tap on the lab, which both collects the crystals and ends the tutorial.
    const auto crystals = journey.Data().currencies.playerCrystals.Value;
    Select(journey, "fish_lab");
    journey.WaitFor("the lab's crystals",
                    [&] { return journey.Data().currencies.playerCrystals.Value > crystals; });
    journey.RunFor(1);
    EXPECT_FALSE(journey.Sees("NewBuildingsTutorial"));
    EXPECT_FALSE(journey.Sees("TutorialArrow"));
    EXPECT_TRUE(journey.Sees("FishingButton"));
    journey.ExpectCountersMatchServer();

    Explore(journey, "Option3", 2);
    EXPECT_FALSE(Object(journey, "CloudBank2").IsActive());
    // No third layer is left to explore, so the button does not come back after this one.
    EXPECT_FALSE(journey.Sees("ExploreButton"));
    EXPECT_TRUE(Object(journey, "plot_sawmill").Child(0).IsActive());
    EXPECT_EQ(journey.Data().currencies.playerPearls.Value, 0u);
    (void)town;
}

/// How bright the picture is at a point of the screen, from 0 to 765.
int Brightness(Journey& journey, Vector2 point) {
    // Each call captures a whole picture and reads one pixel of it. The picture may differ in size
    // from the screen, so the point is scaled first: with a screen of 1000 by 2000 and a picture
    // of 500 by 1000, the point (500, 500) becomes (250, 250). The point has to lie inside the
    // screen and not on its top or right edge.
    const Screenshot picture = journey.GetRenderer()->Capture();
    const glm::ivec2 at = point / journey.GetEngine().ScreenSize() * Vector2(picture.Size());
    // Points count from the bottom of the screen and the picture's rows from its top, so the row
    // is turned over: in a picture 1000 high, 250 becomes 1000 - 1 - 250 = 749.
    const glm::ivec3 pixel = picture.At(at.x, picture.Size().y - 1 - at.y);
    return pixel.r + pixel.g + pixel.b;
}

// The tutorial darkens the town and the status bar, and the building that it shows stands lit
// above the dark, with the wood counter once it shows the sawmill; once it is closed, all is as
// bright as before.
TEST(TownJourneys, TheNewBuildingStandsLitOverTheDarkenedTown) {
    // Brightness reads the rendered picture, so this journey has to draw. The two pearls pay for
    // the second layer.
    Journey journey(
        {.arrange = [](devserver::Player& player) { player.owned["pearls"] = 2; }, .draw = true});
    GoToTown(journey);
    CollectAll(journey);
    const Vector2 screen = journey.GetEngine().ScreenSize();
    // One journey goes through both layers in order. The second round can begin because the first
    // ended by closing the tutorial, which hides the explore button while it is open.
    for (const auto& [layer, option, building] :
         {std::tuple{1, "Option2", "plot_fish_lab"}, {2, "Option3", "plot_sawmill"}}) {
        SCOPED_TRACE(building);
        Explore(journey, option, layer);
        ASSERT_TRUE(journey.Sees("NewBuildingsTutorial"));
        const Vector2 shown = OnScreen(journey, Object(journey, building).Position());
        // The new building, the status bar, the wood counter, and the town down the left edge.
        std::vector<Vector2> points{shown, sight::CenterOf(Object(journey, "StarsCounter")),
                                    sight::CenterOf(Object(journey, "WoodCounter"))};
        // These follow the three named points, so they start at index 3, where the last loop of
        // checks picks them up.
        for (float y = 0.25f; y < 0.8f; y += 0.05f)
            points.push_back({screen.x * 0.06f, screen.y * y});
        const auto look = [&] {
            // Keeps the order of the points, so the same index means the same place in both
            // measurements. That holds only while the camera stands still between them.
            std::vector<int> seen;
            for (const Vector2 point : points) seen.push_back(Brightness(journey, point));
            return seen;
        };
        const std::vector<int> veiled = look();

        // A tap on the building, which leaves the camera where it is.
        journey.TapAt(shown);
        journey.WaitFor("the tutorial to close", [&] { return journey.network.IsIdle(); });
        journey.RunFor(3);
        EXPECT_FALSE(journey.Sees("NewBuildingsTutorial"));
        const std::vector<int> clear = look();
        EXPECT_NEAR(veiled[0], clear[0], 12) << "the building stands lit";
        // The bar has to lose more than a fifth of its brightness: at 500 in the clear, it must be
        // below 400 under the veil.
        EXPECT_LT(veiled[1], clear[1] * 0.8f) << "the status bar darkens";
        // The wood counter is lit only along with the sawmill, so the first layer makes no claim
        // about it.
        if (layer == 2) {
            // Only the darker town shows through its pill.
            EXPECT_GT(veiled[2], clear[2] * 0.75f) << "the wood counter does not";
        }
        // The town has to be at about half its brightness: a point of 400 in the clear may be 180
        // to 220 under the veil. The margin allows for movement in the scene between the two
        // pictures.
        for (std::size_t each = 3; each < clear.size(); ++each)
            EXPECT_NEAR(veiled[each], clear[each] * 0.5f, 20) << points[each].y;
    }
}

TEST(TownJourneys, EachFogLayerHidesTheTownBeyondItsEdge) {
    for (const int layer : {0, 1, 2}) {
        // A new journey for each layer, as the fog is given by the server's player from the start
        // and not cleared during play.
        Journey journey({.arrange = [&](devserver::Player& player) { player.fogLayer = layer; }});
        GoToTown(journey);
        EXPECT_EQ(journey.Data().town.fogInfo.fog_layer, layer);
        // With layer 0 both cloud banks stand and neither building shows; with 1 the first bank is
        // gone and the lab is there; with 2 the second bank is gone too and the sawmill has
        // joined.
        EXPECT_EQ(Object(journey, "CloudBank1").IsActive(), layer < 1) << layer;
        EXPECT_EQ(Object(journey, "CloudBank2").IsActive(), layer < 2) << layer;
        EXPECT_EQ(Object(journey, "plot_fish_lab").Child(0).IsActive(), layer >= 1) << layer;
        EXPECT_EQ(Object(journey, "plot_sawmill").Child(0).IsActive(), layer >= 2) << layer;
        // The fog's near edge, where the explore button floats, in the middle of the screen.
        Bring(journey, Object(journey, "explore_layer" + std::to_string(layer)).Position());
        journey.Picture("town_fog_layer_" + std::to_string(layer));
    }
}

TEST(TownJourneys, TheFirstFogGoesForStarsAndTheSecondForGold) {
    // The two payments are told apart by what is left: the stars are only a goal to have reached,
    // while the gold is the exact price of the second layer.
    Journey journey({.arrange = [](devserver::Player& player) {
        player.owned["stars"] = 50;
        player.owned["gold"] = 60;
    }});
    GoToTown(journey);
    CollectAll(journey);
    Explore(journey, "Option1", 1);
    EXPECT_EQ(journey.Player().owned["stars"], 50) << "a goal costs nothing";
    // The tutorial waits for a tap on the lab and hides the explore button until then, so the
    // second layer could not be opened without this.
    Select(journey, "fish_lab");
    journey.WaitFor("the lab's crystals", [&] { return journey.network.IsIdle(); });
    journey.RunFor(1);
    Explore(journey, "Option2", 2);
    EXPECT_EQ(journey.Player().owned["gold"], 0);
    EXPECT_EQ(journey.network.Count("fog_remove"), 2);
    // The counter appears with the second layer, which uncovers the sawmill.
    EXPECT_TRUE(journey.Sees("WoodCounter"));
}

TEST(TownJourneys, AfterTheBackgroundAnUpgradeGoesOnFromTheServersTime) {
    Journey journey;
    const TownData& town = StartTheHomesUpgrade(journey);

    // Thirty seconds away from an upgrade of about a minute. The 25 to 31 accepted below leave
    // room for the seconds played before and after; a countdown that had stood still in the
    // background would show nearly 60 and fail.
    journey.Pause(30);
    journey.WaitFor("the buildings again", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    const int left = town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::home);
    EXPECT_GE(left, 25);
    EXPECT_LE(left, 31);
    EXPECT_TRUE(journey.Sees("UpgradeBar"));

    // Back after the end: the confirm bubble waits, and pays the level's stars.
    journey.Pause(60);
    journey.WaitFor("the confirm bubble", [&] {
        return town.buildings.DoesBuildingHaveNotification(BuildingsEnum::home) &&
               town.buildings.GetNotificationType(BuildingsEnum::home) == NotificationType::confirm;
    });
    Select(journey, "home");
    journey.WaitFor("the new level",
                    [&] { return town.buildings.GetCurrentLevelOf(BuildingsEnum::home) == 2; });
    journey.RunFor(3);
    journey.ExpectCountersMatchServer();
}

/// Taps every building that shows a bubble, bringing it into view first.
int CollectVisible(Journey& journey) {
    // Counts taps and not rewards of one kind: a bubble that confirms a finished upgrade counts as
    // well. The view may end anywhere in the town, since Select moves it as needed.
    const TownData& town = journey.Data().town;
    int taps = 0;
    using enum BuildingsEnum;
    for (const BuildingsEnum id : {home, restaurant, fish_lab}) {
        const std::string building(WireName(id));
        // A building can have something due while the fog still covers it, and a tap there would
        // not reach it, so the fog is checked along with the notification.
        if (town.fogInfo.fog_layer < FogLayerOf(id) ||
            !town.buildings.DoesBuildingHaveNotification(id))
            continue;
        Select(journey, building);
        journey.WaitFor("the reward", [&] { return journey.network.IsIdle(); });
        journey.RunFor(2);
        ++taps;
    }
    return taps;
}

// A beginner looks in every ten minutes: collects, upgrades the home in a minute and clears the
// first fog with the bucks that the town has made.
TEST(TownPacing, ABeginnersFirstTownHourUpgradesTheHomeAndClearsTheFirstFog) {
    Journey journey;
    GoToTown(journey);
    const TownData& town = journey.Data().town;
    const auto start = journey.device.wallClock.UtcNow();
    // Measured on the device's clock, which the pauses move on, so an hour in the town does not
    // take an hour to run.
    const auto minutes = [&] {
        return std::chrono::duration<double>(journey.device.wallClock.UtcNow() - start).count() /
               60;
    };
    // Both times start at -1, which no measured minute can be, so the branches below can tell what
    // has not happened yet.
    double homeUpgraded = -1;
    double fogCleared = -1;
    int collects = 0;
    // One round is one visit: collect, take at most one larger step, then stay away for ten
    // minutes. Because of the else, the fog has to wait for a later visit than the home's upgrade,
    // even with enough bucks for both.
    while (minutes() < 60) {
        collects += CollectVisible(journey);
        const auto bucks = journey.Data().currencies.playerBucks.Value;
        if (town.buildings.GetCurrentLevelOf(BuildingsEnum::home) == 1 &&
            town.buildings.GetUpgradeTimeLeftOf(BuildingsEnum::home) == -1 && bucks >= 200) {
            OpenUpgrade(journey, "home");
            journey.Tap("UpgradeWindow/Upgrade");
            // Two seconds more than the upgrade needs, so that the CollectVisible after it finds
            // the confirm bubble and completes the level.
            journey.RunFor(62);
            collects += CollectVisible(journey);
            homeUpgraded = minutes();
        } else if (homeUpgraded >= 0 && fogCleared < 0 && bucks >= 500) {
            Explore(journey, "Option2", 1);
            Select(journey, "fish_lab");
            journey.WaitFor("the lab's crystals", [&] { return journey.network.IsIdle(); });
            fogCleared = minutes();
            // Exploring has left the view far inland; this returns it to the shore for the next
            // visit.
            for (int swipe = 0; swipe < 4; ++swipe) Swipe(journey, 0.1f, 0.8f);
        }
        journey.ExpectCountersMatchServer();
        journey.Pause(600);
        journey.WaitFor("the buildings", [&] { return journey.network.IsIdle(); });
        journey.RunFor(1);
    }
    RecordProperty("home_upgraded_minute", fmt::format("{:.1f}", homeUpgraded));
    RecordProperty("fog_cleared_minute", fmt::format("{:.1f}", fogCleared));
    RecordProperty("collects", collects);
    // Under three minutes means on the very first visit, since the next one comes ten minutes
    // later. A step that never happened keeps its -1 and fails here.
    EXPECT_THAT(homeUpgraded, testing::AllOf(testing::Ge(0), testing::Lt(3)));
    // The fog has to go after the home's upgrade and within the hour, which holds the town's
    // income to a minimum pace.
    EXPECT_THAT(fogCleared, testing::AllOf(testing::Gt(homeUpgraded), testing::Lt(60)));
    EXPECT_GE(collects, 5);
    EXPECT_EQ(town.buildings.GetCurrentLevelOf(BuildingsEnum::home), 2);
}

TEST(TownJourneys, SellingFromTheTankPaysBucksAndStarsOnceTheBarIsFull) {
    // The star bar stands four short of 100, so selling one fish has to carry it over and pay out.
    // Three fish leave two behind, which shows that just the one was sold.
    Journey journey({.arrange = [](devserver::Player& player) {
        player.tank["aetobatus_narinari"] = 3;
        player.starBar = 96;
    }});
    GoToTown(journey);
    CollectAll(journey);
    Select(journey, "fish_tank");
    journey.Tap("BuildingOptions/ManageButton");
    journey.Reach("FishTank/Close");
    journey.WaitFor("the fish", [&] { return journey.network.IsIdle(); });
    journey.RunFor(1);
    journey.Picture("town_fish_tank");
    journey.Tap("FishTankButton");
    journey.RunFor(1.5f);
    journey.Picture("town_fish_tank_picked");
    EXPECT_THAT(journey.Text("FishTank/Sell"), testing::HasSubstr("1"));

    // Read right before the sale, so the gain below comes from the bar and not from the collects
    // made earlier.
    const auto stars = journey.Player().owned["stars"];
    journey.Tap("FishTank/Sell");
    journey.WaitFor("the sale", [&] { return journey.network.IsIdle(); });
    journey.RunFor(4);
    // The bar passed 100 and paid its stars.
    EXPECT_EQ(journey.Player().tank["aetobatus_narinari"], 2);
    EXPECT_GT(journey.Player().owned["stars"], stars);
    // The game's own count of the tank has to follow the server's down to two.
    EXPECT_EQ(journey.Data().town.buildings.fish_tank.fishes, 2u);
    journey.ExpectCountersMatchServer();
    journey.Tap("FishTank/Close");
}

TEST(TownJourneys, GearIsRefusedForStarsThenBoughtWithBucksAndTooLittleGoldOpensTheStore) {
    // Bucks in plenty, so that the first refusal can come only from the missing stars.
    Journey journey({.arrange = [](devserver::Player& player) { player.owned["bucks"] = 5000; }});
    journey.Start();
    // Read afresh: a restart makes the game's data anew.
    const auto town = [&journey]() -> const TownData& { return journey.Data().town; };
    journey.Tap("GearButton");
    journey.Reach("Gear/BuyWithBucks");
    journey.Picture("gear_upgrade");
    // Without the stars that the level asks for, the requirement is told and nothing is bought.
    journey.Tap("Gear/BuyWithBucks");
    journey.Reach("SimpleDialog/Yes");
    journey.Tap("SimpleDialog/Yes");
    journey.Reach("Gear/BuyWithBucks");
    // Asked of the server, which would have taken the price had the purchase gone through behind
    // the dialog.
    EXPECT_EQ(journey.Player().owned["bucks"], 5000);
    journey.Tap("Gear/Close");
    // Back another day with the stars.
    journey.EditPlayer([](auto& player) { player.owned["stars"] = 150; });
    // Starts the game a second time, now with the edited player, so anything read from the data
    // before this point no longer counts.
    journey.Start();
    journey.Tap("GearButton");
    journey.Reach("Gear/BuyWithBucks");
    journey.RunFor(0.5f);
    // Read in the new run and before the purchase; both later checks are relative to it.
    const int level = town().playerEquipment.equipment.level;
    journey.Tap("Gear/BuyWithBucks");
    journey.WaitFor("the better gear",
                    [&] { return town().playerEquipment.equipment.level == level + 1; });
    journey.WaitFor("the next level", [&] { return journey.network.IsIdle(); });
    journey.RunFor(1);
    journey.ExpectCountersMatchServer();
    journey.Picture("gear_upgraded");

    // The next level costs more gold than a new player has.
    journey.Tap("Gear/BuyWithGold");
    // The press opens the store instead of buying, and the level has to stay where the purchase
    // with bucks left it.
    journey.WaitFor("the gold store", [&] { return journey.Sees("GoldStore"); });
    EXPECT_EQ(town().playerEquipment.equipment.level, level + 1);
    journey.ExpectCountersMatchServer();
}

// A level that asks for nothing shows its own panel, under the gear of the location.
TEST(TownJourneys, GearWithoutARequirementShowsNoRequirementLine) {
    Journey journey;
    journey.Start();
    journey.network.editMessage = [](std::string& reply) {
        // The pattern takes in escaped characters, so a text such as "a \"b\" c" is matched up to
        // its real closing quote and not up to the first one inside. It is static because the edit
        // runs for each reply, and building the expression once is enough.
        static const std::regex requirement(R"re("requirement":"(\\.|[^"\\])*")re");
        reply = std::regex_replace(reply, requirement, R"("requirement":"")");
    };
    journey.Tap("GearButton");
    journey.Reach("Gear/BuyWithBucks");
    journey.RunFor(0.5f);
    journey.Picture("gear_upgrade_no_requirement");
    EXPECT_THAT(journey.Text("Gear/Current"), testing::HasSubstr("Your Belize gear"));
    EXPECT_TRUE(journey.Sees("Gear/WithoutRequirement"));
    EXPECT_FALSE(journey.Sees("Gear/WithRequirement"));
    EXPECT_THAT(journey.Text("Gear/WithoutRequirement"), testing::HasSubstr("Upgrade to level 2"));
    journey.Tap("Gear/Close");

    // As it is, the next level asks for stars.
    journey.network.editMessage = {};
    // The same level is opened again with the replies left alone. That the other panel now shows
    // proves that the requirement in the reply chooses between the two.
    journey.Tap("GearButton");
    journey.Reach("Gear/BuyWithBucks");
    journey.RunFor(0.5f);
    EXPECT_FALSE(journey.Sees("Gear/WithoutRequirement"));
    EXPECT_THAT(journey.Text("Gear/WithRequirement"), testing::HasSubstr("Collect 100 stars"));
}

// The sawmill hands over what fits; once the storage is full, a tap on its bubble only tells so.
TEST(TownJourneys, TheSawmillFillsTheStorageAndThenOnlySaysItIsFull) {
    Journey journey({.starter = "veteran",
                     .arrange = [](devserver::Player& player) { player.owned["wood"] = 650; }});
    GoToTown(journey);
    const TownData& town = journey.Data().town;
    // The sawmill lies far inland, so the view goes there before its bubble is looked at.
    for (int swipe = 0; swipe < 3; ++swipe) Swipe(journey, 0.7f, 0.3f);
    ASSERT_TRUE(town.buildings.DoesBuildingHaveNotification(BuildingsEnum::sawmill));
    Select(journey, "sawmill");
    journey.WaitFor("the wood", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.3f);
    journey.Picture("town_storage_full");
    journey.RunFor(2);
    // The storage holds 700 and starts with 650, so at most 50 of the sawmill's wood fits. The
    // total has to stop at the limit exactly, and the flag checked next marks the sawmill's
    // storage as full.
    EXPECT_EQ(journey.Player().owned["wood"], 700);
    EXPECT_TRUE(town.buildings.sawmill.wood_storage_full);
    EXPECT_THAT(journey.Text("Label_wood_storage"), testing::HasSubstr("700/700"));
    journey.ExpectCountersMatchServer();

    // Half an hour away gives the sawmill time to have wood due again, so that its bubble is back
    // for the tap.
    journey.Pause(1800);
    journey.WaitFor("the buildings again", [&] { return journey.network.IsIdle(); });
    journey.RunFor(1);
    // Noted just before the tap. With no room left, the tap has to select the sawmill and show the
    // message, and no request may go out.
    const int collects = journey.network.Count("building_collect_2");
    Select(journey, "sawmill");
    EXPECT_EQ(town.selectedBuildingEnum.selectedBuilding, BuildingsEnum::sawmill);
    EXPECT_EQ(journey.network.Count("building_collect_2"), collects);
    EXPECT_THAT(journey.Text("Confirmation"), testing::HasSubstr("full"));
}

// A catch that finds the tank full goes back into the water.
TEST(TownJourneys, AFullTankReleasesTheNextCatch) {
    // The label read at the end says 30/30, so this one species fills the whole tank.
    Journey journey({.arrange = [](devserver::Player& player) {
        player.tank["microspathodon_chrysurus"] = 30;
    }});
    journey.Start();
    HookAFish(journey);
    WinTheFight(journey);
    journey.WaitFor("Released");
    // Once the card with the notice has come up.
    journey.WaitForText("MainButton", "Proceed");
    journey.Reach("MainButton");
    EXPECT_TRUE(journey.Sees("Released"));
    journey.Picture("catch_released");
    Proceed(journey);
    WaitUntilAtRest(journey);
    // Added up over all species, since the new catch may be of another one; a look at the first
    // species alone would miss it.
    int held = 0;
    for (const auto& [fish, count] : journey.Player().tank) held += count;
    EXPECT_EQ(held, 30);
    journey.Tap("TownButton");
    journey.WaitFor("the town", [&] {
        return journey.GetEngine().scenes.ActiveName() == "brinvale" && journey.IsPlaying() &&
               journey.network.IsIdle();
    });
    journey.RunFor(0.5f);
    EXPECT_EQ(journey.Text("Label_fish_tank"), "30/30");
    journey.ExpectCountersMatchServer();
}

// The pop-up opens again for the purchase after an exchange, and the reply to that opening can
// come after the purchase: it shows no level that the purchase has already bought.
TEST(TownJourneys, GearBoughtAfterAnExchangeIsBoughtOnce) {
    // The stars meet the requirement, the bucks fall short of the price and the gold covers the
    // gap, so the first press leads to the exchange.
    Journey journey({.arrange = [](devserver::Player& player) {
        player.owned["stars"] = 150;
        player.owned["bucks"] = 400;
        player.owned["gold"] = 100;
    }});
    journey.Start();
    journey.Tap("GearButton");
    journey.Reach("Gear/BuyWithBucks");
    journey.RunFor(0.5f);
    journey.Tap("Gear/BuyWithBucks");
    // Set after the first press and before the exchange, so the replies to the exchange, the
    // reopened window and the purchase each take a while and can cross.
    journey.network.delay = 1;
    journey.Tap("SimpleDialog/FinishNow");
    journey.WaitFor("the purchase",
                    [&] { return journey.network.Count("equipment_upgrade") == 1; });
    // As soon as it can be pressed again.
    for (int frame = 0; frame < 90; ++frame, journey.RunFrame()) {
        // Looked up again in each frame, since the window closes and reopens meanwhile and the
        // button may be absent. An empty answer from WhyUntouchable means that nothing stands in
        // the way of a tap. If the button does not come free within 90 frames, no tap is made and
        // the count below has to be 1 all the same.
        const auto shown = sight::Named(journey.GetEngine(), "Gear/BuyWithBucks");
        if (!shown.empty() && sight::WhyUntouchable(*shown.front()).empty()) {
            journey.TapAt(sight::CenterOf(*shown.front()));
            break;
        }
    }
    journey.WaitFor("the replies", [&] { return journey.network.IsIdle(); });
    journey.RunFor(1);
    EXPECT_EQ(journey.network.Count("equipment_upgrade"), 1);
    journey.ExpectCountersMatchServer();
}

TEST(TownJourneys, GearIsBoughtWithGold) {
    Journey journey({.starter = "veteran"});
    journey.Start();
    const int gold = journey.Player().owned["gold"];
    journey.Tap("GearButton");
    journey.Reach("Gear/BuyWithGold");
    journey.RunFor(0.5f);
    const int level = journey.Data().town.playerEquipment.equipment.level;
    journey.Tap("Gear/BuyWithGold");
    // The level can rise before the server has answered, so the network has to be quiet too before
    // the gold is compared.
    journey.WaitFor("the better gear", [&] {
        return journey.Data().town.playerEquipment.equipment.level == level + 1 &&
               journey.network.IsIdle();
    });
    EXPECT_LT(journey.Player().owned["gold"], gold);
    journey.RunFor(1);
    journey.ExpectCountersMatchServer();
}

void TapHerb(Journey& journey) {
    // Aims two units above his position, at his body and not at his feet. He can be out of view,
    // so the town is swiped to him first.
    journey.TapAt(Bring(journey, Object(journey, "HerbParent").Position() + Vector3(0, 2, 0)));
}

// The first order is caught, delivered from the fishing scene into the town, where Herb walks to
// the restaurant and back with its reward; a tap on his bubble collects it, and one on him then
// opens the board.
TEST(TownJourneys, HerbBringsTheDeliveredOrdersRewardAndATapCollectsIt) {
    Journey journey;
    journey.Start();
    // Fixes which species the two catches are, so that together they fill the first order and the
    // badge appears.
    for (const double species : {0.0, 0.3}) {
        journey.dice.Rig(devserver::Draw::Species, species);
        LandAFish(journey);
    }
    journey.WaitFor("OrdersButton/Badge");
    journey.Tap("OrdersButton");
    journey.Reach("OrderBoard/Deliver");
    journey.WaitFor("the board", [&] { return journey.network.IsIdle(); });
    // Delivering leads to the town by itself, so the test waits for the scene and does not go
    // through GoToTown.
    journey.Tap("OrderBoard/Deliver");
    journey.WaitFor("the town", [&] {
        return journey.IsPlaying() && journey.GetEngine().scenes.ActiveName() == "brinvale" &&
               journey.network.IsIdle();
    });
    // The place where he waits, used as the measure for both halves of his walk: more than one
    // unit further inland after a second, and back within a hundredth eight seconds later.
    const Vector3 board = Object(journey, "HerbAtTheBoard").Position();
    journey.RunFor(1);
    EXPECT_GT(Object(journey, "HerbParent").Position().z, board.z + 1) << "on his way";
    journey.Picture("town_herb_walking");
    journey.RunFor(8);
    EXPECT_NEAR(Object(journey, "HerbParent").Position().z, board.z, 0.01f);
    EXPECT_TRUE(journey.Sees("HerbBubble"));
    journey.Picture("town_herb_reward");

    const int bucks = journey.Player().owned["bucks"];
    const int stars = journey.Player().owned["stars"];
    // The bubble itself collects, and a tap on him as the reward flies takes nothing more.
    journey.Tap("HerbBubble");
    // Comes while the first collect is still under way. The count of one request and the exact
    // gains below show that it took nothing: a second reward would make 200 bucks and 2 stars.
    TapHerb(journey);
    journey.WaitFor("the reward", [&] { return journey.network.IsIdle(); });
    EXPECT_EQ(journey.network.Count("order_collect"), 1);
    EXPECT_EQ(journey.Player().owned["bucks"], bucks + 100);
    EXPECT_EQ(journey.Player().owned["stars"], stars + 1);
    EXPECT_FALSE(journey.Sees("HerbBubble"));
    journey.RunFor(3);
    journey.ExpectCountersMatchServer();

    // With nothing to hand over, he opens the restaurant's orders.
    TapHerb(journey);
    journey.Reach("OrderBoard/Close");
}

// After the day's last delivery the diner's doors are shut; the board, opened by a tap on it in the
// town, reopens it for gold.
TEST(TownJourneys, TheDinersDoorsStayShutUntilTheBoardReopensIt) {
    // Captured by reference because the device's clock can be reached only through the journey,
    // which takes the arrangement when it is made. The value therefore has to be set before the
    // game starts and the arrangement is used.
    std::int64_t today = 0;
    Journey journey({.arrange = [&today](devserver::Player& player) {
        player.fishCaught = 1;
        player.owned["gold"] = 500;
        player.meta.restaurant.day = today;
        player.meta.restaurant.delivered = 12;
    }});
    // Whole days since the start of 1970: 200000 seconds divided by 86400 give day 2. With today's
    // number, the twelve deliveries count for the current day, and the diner is closed.
    today = std::chrono::system_clock::to_time_t(journey.device.wallClock.UtcNow()) / 86400;
    GoToTown(journey);
    // The same object is kept for both checks; active doors mean that the diner is shut.
    SceneObject& doors = *Object(journey, "restaurant").FindDescendant("doors");
    EXPECT_TRUE(doors.IsActive());
    Bring(journey, Object(journey, "plot_restaurant").Position());
    journey.Picture("town_restaurant_closed");

    journey.TapAt(Bring(journey, Object(journey, "order_board").Position() + Vector3(0, 2, 0)));
    journey.WaitFor("RestaurantClosed");
    journey.RunFor(1);
    journey.Picture("town_restaurant_closed_dialog");
    journey.Tap("RestaurantClosed/PayGold");
    // Paying turns the dialog into the board, whose orders can be delivered again. The doors are
    // read once the network is quiet, as the server has to agree to the reopening.
    journey.WaitFor("OrderBoard/Deliver");
    journey.WaitFor("the board", [&] { return journey.network.IsIdle(); });
    EXPECT_FALSE(doors.IsActive());
    journey.Tap("OrderBoard/Close");
    journey.RunFor(1);
    journey.ExpectCountersMatchServer();
}

TEST(TownJourneys, AVeteransTownShowsEveryBuildingAtItsMiddleLookAndNoFog) {
    Journey journey({.starter = "veteran"});
    GoToTown(journey);
    const TownData& town = journey.Data().town;
    EXPECT_EQ(town.fogInfo.fog_layer, 2);
    EXPECT_FALSE(journey.Sees("ExploreButton"));
    for (const char* building :
         {"home", "restaurant", "fish_tank", "fish_lab", "sawmill", "wood_storage"}) {
        SceneObject& model = Object(journey, building);
        // Asks for the whole chain of parents, since a building under fog is switched off through
        // its plot. For the looks, their own switch is enough: the second has to be on and the
        // first off, or two models would stand in one another.
        EXPECT_TRUE(model.IsActiveInHierarchy()) << building;
        EXPECT_TRUE(model.FindDescendant("look_2")->IsActive()) << building;
        EXPECT_FALSE(model.FindDescendant("look_1")->IsActive()) << building;
    }
    journey.Picture("town_veteran");
    Bring(journey, Object(journey, "plot_sawmill").Position());
    journey.Picture("town_veteran_inland");
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
