/*
 * Walks through the gold store, the packs and the sale, from the button to the balance the server
 * holds afterwards. With the sandbox on, a purchase opens a native dialog that Confirm accepts and
 * Cancel declines; without it, the store shows that it is closed. Tests read the player's gold
 * before buying and compare it once the pop-up has closed, since the goods arrive after the dialog
 * is answered. Offers depend on the clock, which is moved with Pause or wallClock.
 */
#include <gmock/gmock.h>

#include "driver/shopping.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

// The journeys start on a Thursday, 3 hours and 33 minutes before midnight. The Trophy Pack is
// offered until then and the Weekend Pack afterwards; the sale runs on Saturday and Sunday.
constexpr double day = 86400;
// The 12800 seconds are 3 hours, 33 minutes and 20 seconds, so the few seconds a start takes still
// leave "3h 33m" on the pack.
constexpr double untilMidnight = 12800;

// The scheduled pack is not offered while the starter pack is, so tests of the former begin with
// the latter already bought.
void WithoutStarterPack(devserver::Player& player) {
    player.boughtPacks.insert("starter_pack");
}

/// The sandbox store's own words are English, around the title that the game gives the goods.
std::string ForPrice(const std::string& title, std::string_view price) {
    return fmt::format("{} for {}", title, price);
}

// Does not wait: the dialog must already be open, and alone. A failed ASSERT leaves this function
// but not the test that called it.
void Confirm(Journey& journey, std::string_view question) {
    ASSERT_EQ(journey.device.shell.dialogs.size(), 1u);
    EXPECT_THAT(journey.device.shell.dialogs.front().message, HasSubstr(question));
    journey.AnswerNativeDialog("Sandbox Store");
}

// Unlike Confirm, this waits for the dialog to open. The reference follows the live list, so the
// check sees dialogs added during the wait.
void Cancel(Journey& journey, std::string_view title) {
    const auto& dialogs = journey.device.shell.dialogs;
    journey.WaitFor("a dialog", [&] { return !dialogs.empty(); });
    EXPECT_EQ(dialogs.front().title, title);
    journey.device.shell.Choose(1);
}

// The pause lets pop-ups and buttons finish moving, so that the picture does not depend on the
// moment it was taken.
void PictureAtRest(Journey& journey, std::string_view name) {
    journey.RunFor(0.8f);
    journey.Picture(name);
}

TEST(Store, GoldIsBought) {
    Journey journey({.sandbox = true});
    journey.Start();
    const int before = journey.Player().Count("gold");

    journey.Tap("GoldPlus");
    journey.WaitFor("gold_15000");
    EXPECT_EQ(journey.Text("StoreTitle"), "Gold Store");
    EXPECT_FALSE(journey.Sees("gold_100/ExtraValue"));
    EXPECT_FALSE(journey.Sees("RealAmount"));
    EXPECT_EQ(journey.Text("gold_550/ExtraValue"), "10% Extra");
    PictureAtRest(journey, "gold_store");

    journey.Tap("gold_100/Buy");
    Cancel(journey, "Sandbox Store");
    journey.Tap("gold_550/Buy");
    Confirm(journey, "550 Gold for $4.99");
    // While one purchase is pending, the other offers are locked, which keeps a second from
    // starting.
    EXPECT_FALSE(journey.CanTap("gold_100/Buy"));

    // Success is not reported before the player data is in.
    journey.WaitFor("the store to close", [&] { return !journey.Sees("GoldStore/Waiting"); });
    // The known total already includes the gold when the waiting ends, although the tokens are
    // still on their way to the counter in the picture below.
    EXPECT_EQ(journey.Data().currencies.instantPlayerGold.Value, before + 550u);
    journey.WaitUntilGone("GoldStore");
    journey.RunFor(0.4f);
    journey.Picture("gold_arriving");
    journey.ExpectCountersMatchServer();
    journey.Reach("Start");
}

TEST(Store, WithoutTheSandboxNothingIsSold) {
    // With no gold, paying for bucks fails and leads to the gold store, which is the way in that
    // this test needs.
    Journey journey({.arrange = [](devserver::Player& player) { player.owned["gold"] = 0; }});
    journey.Start();

    OpenShopOn(journey, "Bucks");
    journey.Tap("BucksPage/BuyWithGold");
    journey.WaitForText("GoldStore/StoreClosed", "The store is closed");
    EXPECT_FALSE(journey.Sees("Shop"));
    EXPECT_FALSE(journey.Sees("Buy"));
    PictureAtRest(journey, "gold_store_closed");
    journey.Tap("GoldStore/Close");

    journey.Tap("StarterPackButton");
    journey.WaitFor("Pack/StoreClosed");
    EXPECT_FALSE(journey.Sees("BuyPack"));
    EXPECT_FALSE(journey.Sees("SandboxLabel"));
    PictureAtRest(journey, "pack_store_closed");
    EXPECT_TRUE(journey.device.shell.dialogs.empty());
    journey.ExpectCountersMatchServer();
}

TEST(Store, AStoreThatFailsSaysSoAndCanBeTriedAgain) {
    Journey journey({.sandbox = true});
    journey.Start();
    const int before = journey.Player().Count("gold");
    // A body that cannot be read stands for a catalogue that failed to load.
    const auto garble = [](const std::string&, devserver::HttpReply& reply) { reply.body = "<"; };

    journey.network.editDownload = garble;
    journey.Tap("GoldPlus");
    journey.WaitFor("GoldStore/StoreClosed");
    journey.Tap("GoldStore/Close");
    journey.WaitUntilGone("GoldStore");

    // The server knows no such product.
    journey.network.editDownload = [](const std::string&, devserver::HttpReply& reply) {
        // Both ids have 8 characters. The changed one passes through the catalogue and the sandbox
        // dialog, and is refused only when the server is asked to deliver.
        const auto at = reply.body.find("gold_100");
        if (at != reply.body.npos) reply.body.replace(at, 8, "gold_101");
    };
    journey.Tap("GoldPlus");
    journey.Tap("gold_101/Buy");
    Confirm(journey, "100 Gold");
    journey.AnswerNativeDialog("Purchase Failed");
    // Answering the failure opens the question again. The second refusal is declined instead,
    // which must leave the store usable and the gold unchanged.
    Confirm(journey, "100 Gold");
    Cancel(journey, journey.Translation(DictionaryKeys::purchase_failed_dialog_title));

    journey.Reach("gold_550/Buy");
    EXPECT_EQ(journey.Player().Count("gold"), before);
    journey.ExpectCountersMatchServer();
}

TEST(Store, TheStarterPackIsBoughtAndMakesWayForTheNext) {
    Journey journey({.sandbox = true});
    journey.Start();
    const devserver::Player before = journey.Player();
    EXPECT_THAT(journey.Text("StarterPackOffer/Countdown"), HasSubstr("2d 23h"));
    EXPECT_FALSE(journey.Sees("ScheduledPackButton"));
    PictureAtRest(journey, "offers_starter");

    // Holds back the pack's contents, so that the pop-up can be seen loading. It must offer
    // nothing to buy yet and still block the buttons behind it.
    journey.network.stalled = true;
    journey.Tap("StarterPackButton");
    PictureAtRest(journey, "pack_loading");
    EXPECT_FALSE(journey.Sees("BuyPack"));
    EXPECT_FALSE(journey.CanTap("GoldPlus"));
    journey.network.stalled = false;

    journey.Reach("BuyPack");
    EXPECT_THAT(journey.Text("Pack/Goods"), HasSubstr("250 Gold 2 000 Bucks 50 Bait"));
    EXPECT_EQ(journey.Text("Pack/Footer"), "<s>$7.99</s> $1.99");
    EXPECT_EQ(journey.Text("Pack/SandboxLabel"), "Sandbox store: no real money");
    PictureAtRest(journey, "pack_starter");
    journey.Tap("BuyPack");
    Confirm(journey,
            ForPrice(journey.Translation(DictionaryKeys::pack_starterpack_title), "$1.99"));
    journey.WaitForText("Pack/Confirmation", "The Starter Pack is yours!");
    EXPECT_FALSE(journey.Sees("BuyPack"));
    PictureAtRest(journey, "pack_bought");
    journey.WaitUntilGone("Pack");
    journey.ExpectCountersMatchServer();
    // The gains repeat the goods listed in the pop-up, 250 gold and 2000 bucks, so what was shown
    // is what was given.
    EXPECT_EQ(journey.Player().Count("gold"), before.Count("gold") + 250);
    EXPECT_EQ(journey.Player().Count("bucks"), before.Count("bucks") + 2000);
    EXPECT_FALSE(journey.Sees("StarterPackButton"));
    EXPECT_FALSE(journey.Sees("LocationPackButton")) << "there is none at the first location";

    // The scheduled pack takes the place that the starter pack has left.
    journey.Tap("ScheduledPackButton");
    journey.Reach("BuyPack");
    EXPECT_EQ(journey.Text("Pack/Footer"), "$9.99");
    PictureAtRest(journey, "pack_scheduled");
    journey.Tap("BuyPack");
    Confirm(journey, journey.Translation("offer_live_3"));
    journey.WaitForText("Pack/Confirmation", "The Trophy Pack is yours!");
    journey.WaitUntilGone("Pack");
    journey.ExpectCountersMatchServer();
    journey.Reach("GoldPlus");
}

TEST(Store, ACancelledPackIsNotBoughtWithTheNextGold) {
    Journey journey({.sandbox = true});
    journey.Start();
    const int before = journey.Player().Count("gold");

    journey.Tap("StarterPackButton");
    journey.Tap("BuyPack");
    // The declined pack must be forgotten. If it stayed pending, the gold purchase below could
    // deliver it too and add 350 gold instead of 100.
    Cancel(journey, "Sandbox Store");
    journey.Reach("BuyPack");
    journey.Tap("Pack/Close");

    journey.Tap("GoldPlus");
    journey.Tap("gold_100/Buy");
    Confirm(journey, "100 Gold");
    journey.WaitUntilGone("GoldStore");
    journey.ExpectCountersMatchServer();
    EXPECT_EQ(journey.Player().Count("gold"), before + 100);
    EXPECT_FALSE(journey.device.preferences.HasKey("starter_pack_purchased"));
    journey.Reach("StarterPackButton");
}

TEST(Store, APurchaseThatEndsLateLeavesTheNextPackOnOffer) {
    Journey journey({.starter = "veteran",
                     .arrange =
                         [](devserver::Player& player) {
                             WithoutStarterPack(player);
                             player.location = "lake_george";
                             // Uses the location set just above as its key, so the two lines
                             // cannot change places. The visit is dated to the registration.
                             player.firstVisits[player.location] = player.registeredAt;
                         },
                     .sandbox = true});
    journey.Start();
    journey.Reach("ScheduledPackButton");
    PictureAtRest(journey, "offers_two");

    journey.Tap("LocationPackButton");
    journey.Reach("BuyPack");
    PictureAtRest(journey, "pack_location");
    journey.Tap("BuyPack");
    // Stalled before the dialog is confirmed, so that the purchase stays open while the player
    // moves between the packs.
    journey.network.stalled = true;
    Confirm(journey, ForPrice(journey.Translation(DictionaryKeys::pack_locationpack_title,
                                                  journey.Translation("lake_george")),
                              "$4.99"));
    journey.Tap("Pack/Close");
    journey.Tap("LocationPackButton");
    journey.Tap("Pack/Close");
    // Opening the pack a second time did not ask for its contents again.
    EXPECT_EQ(journey.network.Count("pack_contents"), 1);
    journey.Tap("ScheduledPackButton");
    journey.network.stalled = false;

    journey.WaitUntilGone("LocationPackButton");
    journey.RunFor(3);
    journey.ExpectCountersMatchServer();
    // The late purchase removes its own pack's button but must not close or mark as bought the
    // other pack, which is now open.
    journey.Reach("BuyPack");
    EXPECT_THAT(journey.Text("Pack/Goods"), HasSubstr("900 Gold"));
}

TEST(Store, APackWithTooManyGoodsShowsThoseThatFit) {
    Journey journey({.sandbox = true});
    journey.network.editMessage = [](std::string& reply) {
        const std::string key = R"("pack_order":[)";
        const auto at = reply.find(key);
        // Inserted straight after the opening bracket, the four goods come before the pack's own
        // and make the list too long for the pop-up.
        if (at != reply.npos) reply.insert(at + key.size(), R"("bait_x","bucks","gold","bucks",)");
    };
    journey.Start();
    journey.Tap("StarterPackButton");
    journey.Reach("BuyPack");
    EXPECT_EQ(journey.Text("Good4"), "2 000 Bucks");
    PictureAtRest(journey, "pack_long");
    journey.Tap("Pack/Close");
}

TEST(Store, APackThatExpiresClosesItsPopUpAndLeaves) {
    Journey journey({.arrange = WithoutStarterPack, .sandbox = true});
    journey.Start();
    journey.Tap("ScheduledPackButton");
    journey.WaitForText("Expiry", "Offer ends in 3h 33m");

    // Returns less than 30 seconds before the pack expires. Ten seconds later it can still be
    // bought, and then the open pop-up has to close by itself.
    journey.Pause(untilMidnight - 30);
    journey.RunFor(10);
    journey.Reach("BuyPack");
    journey.WaitUntilGone("Pack");
    journey.WaitUntilGone("ScheduledPackButton", 3);
}

TEST(Store, AnAnnouncedPackAppearsOnTime) {
    Journey journey;
    journey.network.editMessage = [](std::string& reply) {
        const std::string key = R"("appears_in":)";
        for (std::size_t at = 0; (at = reply.find(key + "0", at)) != reply.npos;) {
            // Turns a delay of 0 into 20 by putting a 2 in front of it. The position moves past
            // the key first, so the search goes on behind the edited place and does not find it
            // again.
            reply.insert(at += key.size(), "2");
        }
    };
    journey.Start();
    journey.RunFor(10);
    EXPECT_FALSE(journey.Sees("StarterPackButton"));
    // After the first 10 seconds, 11 more are enough to pass the 20 that were announced.
    journey.WaitFor("StarterPackButton", 11);
    EXPECT_FALSE(journey.Sees("ScheduledPackButton"));
}

TEST(Store, ASaleBeginsAddsItsExtraAndEnds) {
    Journey journey({.arrange = WithoutStarterPack, .sandbox = true});
    // Midnight ends Thursday and one more day ends Friday, so the clock stands 20 seconds before
    // the sale begins on Saturday.
    journey.device.wallClock.Advance(untilMidnight + day - 20);
    journey.Start();
    const int before = journey.Player().Count("gold");
    journey.RunFor(1);
    EXPECT_FALSE(journey.Sees("SaleLabel"));

    // The button waits until no pack is on offer.
    journey.WaitFor("SaleLabel");
    EXPECT_FALSE(journey.Sees("SaleButton"));
    journey.Tap("ScheduledPackButton");
    journey.Tap("BuyPack");
    Confirm(journey, journey.Translation("offer_live_2"));
    journey.Reach("SaleButton");
    PictureAtRest(journey, "offers_sale");

    journey.Tap("SaleButton");
    journey.WaitForText("StoreTitle", "Gold Rush: <color=#FABA2C>25% extra</color>");
    // A quarter more than 550 is 687.5, shown and later credited as 688.
    EXPECT_EQ(journey.Text("gold_550/Title"), "688 Gold");
    // The amount without the sale, struck through.
    EXPECT_EQ(journey.Text("gold_550/RealAmount"), "<s>550</s>");
    PictureAtRest(journey, "gold_store_sale");
    journey.Tap("gold_550/Buy");
    Confirm(journey, "688 Gold");
    journey.WaitUntilGone("GoldStore");
    journey.ExpectCountersMatchServer();
    // The Weekend Pack brought 200 gold and the sale purchase 688.
    EXPECT_EQ(journey.Player().Count("gold"), before + 200 + 688);

    journey.Tap("SaleButton");
    // Two days on, the weekend is over. The store was left open, so it has to return to its
    // ordinary title and amounts without being reopened.
    journey.Pause(2 * day);
    journey.WaitForText("StoreTitle", "Gold Store");
    EXPECT_EQ(journey.Text("gold_550/Title"), "550 Gold");
    EXPECT_FALSE(journey.Sees("RealAmount"));
    EXPECT_FALSE(journey.Sees("SaleLabel"));
    journey.Tap("GoldStore/Close");
    journey.Reach("Start");
    EXPECT_FALSE(journey.Sees("SaleButton"));
}

}  // namespace
}  // namespace brinvale
