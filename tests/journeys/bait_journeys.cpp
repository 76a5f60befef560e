/*
 * Drives the bait list through simulated play: picking, confirming, backing out, refilling an
 * empty box and getting a saved bait back. Each test arranges what the server's player owns,
 * starts the journey and taps widgets by name, then compares the screen with the player's own
 * record. Confirming is the step that matters, since a tapped entry counts for nothing until
 * ConfirmBait is tapped. The list has to be gone before the next step, which is why most visits
 * end in a wait for that.
 */
#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/shopping.h"
#include "engine/core/engine.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

constexpr char localBait[] = "bait_location_belize";
constexpr char tarponBait[] = "bait_megalops_atlanticus";

// The two named baits get amounts of their own, 24 and 7, so the counter on the button tells which
// is in use. With the five others the box holds seven kinds, the number of entries counted further
// down.
void StockTheBox(devserver::Player& player) {
    player.owned[localBait] = 24;
    player.owned[tarponBait] = 7;
    for (const char* fish : {"caranx_ruber", "balistes_vetula", "holacanthus_ciliaris",
                             "gymnothorax_funebris", "microspathodon_chrysurus"})
        player.owned[std::string("bait_") + fish] = 12;
}

// The exit decides the outcome: ConfirmBait keeps the tapped bait, BaitSelection/Close drops it.
void Choose(Journey& journey, std::string_view bait, std::string_view exit) {
    journey.Tap("BaitButton");
    journey.Tap(bait);
    journey.Tap(exit);
    journey.WaitUntilGone("BaitSelection");
}

TEST(Baits, AConfirmedBaitIsUsedByTheNextCast) {
    Journey journey({.arrange = StockTheBox});
    journey.Start();
    journey.WaitForText("BaitButton/Amount", "24");

    Choose(journey, tarponBait, "BaitSelection/Close");
    journey.Tap("BaitButton");
    journey.WaitForText("BaitName", "Belize Bait");
    journey.Tap("ConfirmBait");
    journey.WaitUntilGone("BaitSelection");
    // Neither the visit closed without confirming nor the one that confirmed the bait already in
    // use may send a selection.
    EXPECT_EQ(journey.network.Count("bait_select"), 0);

    journey.Tap("BaitButton");
    journey.Tap(tarponBait);
    journey.WaitForText("BaitName", "Tarpon Bait");
    journey.RunFor(0.3f);
    journey.Picture("bait_selection");
    journey.Tap("ConfirmBait");
    journey.WaitForText("BaitButton/Amount", "7");

    // A bite draw of 1 brings a fish; the casting tests rig 0 for none.
    journey.dice.Rig(devserver::Draw::Bite, 1);
    StartAttempt(journey);
    EXPECT_FALSE(journey.Sees("BaitButton"));
    EXPECT_FALSE(journey.CanTap("GoldPlus"));
    Cast(journey);
    // The bait is spent at the cast, before the fight: 7 becomes 6 while the other stays at 24.
    journey.WaitFor("the cast", [&] { return journey.Player().Count(tarponBait) == 6; });
    EXPECT_EQ(journey.Player().Count(localBait), 24);
    AwaitTheBite(journey);
    WinTheFight(journey);
    Proceed(journey);
    WaitUntilAtRest(journey);
    EXPECT_EQ(journey.Text("BaitButton/Amount"), "6");
    journey.ExpectCountersMatchServer();
    StartAttempt(journey);
}

TEST(Baits, TheListOpensWithTheBaitInUseWhollyInView) {
    Journey journey({.arrange = StockTheBox});
    journey.Start();
    for (const char* bait : {tarponBait, localBait}) {
        journey.Data().fishing.playerSelectedBait.SetBait({bait, 7});
        journey.Tap("BaitButton");
        journey.Reach("ConfirmBait");
        journey.Picture(bait);
        const SceneObject& entry = journey.WaitFor(bait);
        // The entry's parent is the scrolled list and its grandparent the frame it shows through.
        // An entry that exists but is scrolled past either edge fails.
        const Rect view = entry.Parent()->Parent()->Frame().WorldRect();
        EXPECT_GE(entry.Frame().WorldRect().min.y, view.min.y) << bait;
        EXPECT_LE(entry.Frame().WorldRect().max.y, view.max.y) << bait;
        journey.Tap("BaitSelection/Close");
        journey.WaitUntilGone("BaitSelection");
    }
}

TEST(Baits, ASlowOrRepeatedListIsShownOnceAndClosingWaitsForIt) {
    Journey journey({.arrange = StockTheBox});
    journey.Start();
    std::string reply;
    // Keeps a copy of the list's message and leaves it unchanged, so that the same text can be
    // pushed again.
    journey.network.editMessage = [&](std::string& text) {
        if (text.find("\"baits\"") != text.npos) reply = text;
    };
    journey.Tap("BaitButton");
    SceneObject& list = *journey.WaitFor(tarponBait).Parent();
    journey.network.Push(reply);
    journey.RunFor(0.5f);
    int entries = 0;
    // Only active children are counted. A second reply that added its entries to the first would
    // give 14.
    for (const SceneObject& entry : list.Children()) entries += entry.IsActive();
    EXPECT_EQ(entries, 7);
    journey.Tap("BaitSelection/Close");
    journey.WaitUntilGone("BaitSelection");

    // The slow reply lets Close and MoreBaits be tapped while the list is still loading.
    journey.network.delay = 2;
    journey.Tap("BaitButton");
    journey.Tap("BaitSelection/Close");
    journey.Tap("MoreBaits");
    EXPECT_TRUE(journey.Sees("BaitSelection/Loading"));
    journey.WaitUntilGone("BaitSelection");
    CloseShop(journey);
    journey.Reach("Start");
}

TEST(Baits, AnEmptyBoxIsRefilledInTheShop) {
    Journey journey({.arrange = [](devserver::Player& player) { player.owned[localBait] = 0; }});
    journey.Start();
    journey.WaitFor("BaitButton/Plus");
    journey.Picture("main_no_bait");
    // The shop is left on another type, so MoreBaits has to bring up the baits by itself.
    journey.Data().shop.shopTypeToBeShown.SetValue(ShopPurchaseType::wood);
    journey.Tap("BaitButton");
    journey.WaitFor("NoBaitAvailable");
    EXPECT_EQ(journey.Text("BaitName"), "No bait selected");
    journey.Reach("MoreBaits");
    journey.Picture("bait_selection_empty");
    journey.Tap("MoreBaits");
    journey.Tap("bait_location_belize/BuyWithBucks");
    journey.WaitForText("Shop/Confirmation", "added");
    CloseShop(journey);

    Choose(journey, "BaitSelection/bait_location_belize", "ConfirmBait");
    journey.WaitForText("BaitButton/Amount", "20");
    LandAFish(journey);
    journey.WaitForText("BaitButton/Amount", "19");
    journey.ExpectCountersMatchServer();
}

TEST(Baits, TheBaitFromBeforeADuelComesBackOrElseTheFirst) {
    Journey journey({.arrange = StockTheBox});
    // The first saved bait is in the box and comes back; StockTheBox does not add the second, so
    // the local bait takes its place.
    for (const auto& [saved, restored] :
         {std::pair(tarponBait, tarponBait), std::pair("bait_scarus_guacamaia", localBait)}) {
        journey.device.preferences.SetString("PlayerSelectedBait", saved);
        journey.Start();
        journey.RunFor(1);
        EXPECT_EQ(journey.Player().selectedBait, restored);
        EXPECT_EQ(journey.Data().fishing.playerSelectedBait.bait.bait_name, restored);
        // The saved name serves one start and is removed whether or not its bait could be
        // restored.
        EXPECT_FALSE(journey.device.preferences.HasKey("PlayerSelectedBait"));
    }
}

}  // namespace
}  // namespace brinvale
