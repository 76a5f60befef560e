/*
 * Buys in the shop with a prepared purse and compares the server's player before and after, so
 * that goods and price are checked where they count. Several tests then hold back the network, by
 * a delay or a full stall, to catch a purchase between its request and its answer: tapped twice,
 * declined, or overtaken by a change of scene. Where nothing may be bought, the sent messages are
 * searched for shop_buy. Prices are fixed in the tests, so the purses are chosen to be just enough
 * or just too little.
 */
#include <gmock/gmock.h>

#include "driver/shopping.h"
#include "engine/core/engine.h"
#include "foundations/data/listen.h"
#include "foundations/data/scene_names.h"
#include "model/game_data.h"
#include "scenes/scene_context.h"
#include "startup/scenes/scene_loader.h"

namespace brinvale {
namespace {

using devserver::Player;
using testing::HasSubstr;

// Both amounts are captured by value, since the function runs after this one has returned.
JourneyOptions Owning(int bucks, int gold) {
    return {.starter = "veteran", .arrange = [=](Player& player) {
                player.owned["bucks"] = bucks;
                player.owned["gold"] = gold;
            }};
}

/// Presses a tile's button, and expects the server to hand over the goods for the price.
void ExpectPurchase(Journey& journey, const std::string& button, const std::string& goods,
                    int amount, const std::string& currency, int price,
                    std::string_view confirmation) {
    SCOPED_TRACE(button);
    // The copy must be made before the tap, as both checks below measure a difference. For
    // bucks_1500, bucks rise by 1500 and gold falls by 120. Goods and currency have to be
    // different things, or the two checks would contradict each other.
    const Player before = journey.Player();
    journey.Tap(button);
    journey.WaitForText("Shop/Confirmation", confirmation);
    journey.RunFor(0.6f);
    journey.Picture("shop_bought_" + goods);
    journey.ExpectCountersMatchServer();
    EXPECT_EQ(journey.Player().Count(goods), before.Count(goods) + amount);
    EXPECT_EQ(journey.Player().Count(currency), before.Count(currency) - price);
}

TEST(Shop, EveryTabSellsItsGoods) {
    Journey journey({.starter = "veteran"});
    journey.Start();
    OpenShopOn(journey, "Baits");
    journey.Picture("shop_baits");
    EXPECT_EQ(journey.Text("Shop/Subtitle"), "Belize Baits");
    ExpectPurchase(journey, "bait_location_belize/BuyWithBucks", "bait_location_belize", 20,
                   "bucks", 100, "Belize Bait added!");
    ExpectPurchase(journey, "bait_aetobatus_narinari/BuyWithGold", "bait_aetobatus_narinari", 5,
                   "gold", 40, "Ray Bait added!");
    // This bait is sold for gold alone, so its tile must show no button for bucks.
    EXPECT_FALSE(journey.Sees("bait_aetobatus_narinari/BuyWithBucks"));

    const auto visit = [&](const std::string& tab, const char* picture) {
        journey.Tap(tab + "Tab");
        journey.RunFor(2);
        journey.Picture(picture);
    };
    visit("Bucks", "shop_bucks");
    EXPECT_EQ(journey.Text("bucks_1500/Title"), "1 500 Bucks");
    ExpectPurchase(journey, "bucks_1500/BuyWithGold", "bucks", 1500, "gold", 120, "+1 500 Bucks!");
    visit("Crystals", "shop_crystals");
    ExpectPurchase(journey, "crystals_500/BuyWithGold", "crystals", 500, "gold", 180,
                   "+500 Crystals!");
    visit("Boosters", "shop_boosters");
    ExpectPurchase(journey, "booster_bite/BuyWithGold", "booster_bite", 10, "gold", 15,
                   "10 × Bite Booster added!");

    visit("Wood", "shop_wood");
    journey.Tap("wood_full/BuyWithGold");
    journey.WaitForText("Shop/Confirmation", "Wood storage filled!");
    // The purchase has filled the storage while the shop is still open, so the other wood tile
    // must already refuse taps.
    EXPECT_FALSE(journey.CanTap("wood_half/BuyWithGold")) << "The server would refuse it";
    // No one taps Close here: the shop goes away by itself after the wood purchase.
    journey.WaitUntilGone("Shop");
    EXPECT_EQ(journey.Data().currencies.playerWood.Value, 700) << "the storage at level 3";
    journey.ExpectCountersMatchServer();

    OpenShopOn(journey, "Wood");
    journey.Picture("shop_wood_full");
    EXPECT_THAT(journey.Text("WoodPage/Membrane"), HasSubstr("storage is full"));
    EXPECT_FALSE(journey.Sees("wood_full"));
}

TEST(Shop, BoostersAndWoodAreLockedAtFirst) {
    // One catch short of the 20 that unlock the boosters.
    Journey journey({.arrange = [](Player& player) { player.fishCaught = 19; }});
    journey.Start();
    OpenShopOn(journey, "Wood");
    EXPECT_THAT(journey.Text("WoodPage/Membrane"), HasSubstr("sawmill"));
    EXPECT_FALSE(journey.CanTap("wood_half/BuyWithGold"));

    journey.Tap("BoostersTab");
    journey.RunFor(0.3f);
    journey.Picture("shop_boosters_locked");
    EXPECT_THAT(journey.Text("BoostersPage/Membrane"), HasSubstr("Catch 20 fish"));
    EXPECT_FALSE(journey.CanTap("booster_bite/BuyWithGold"));

    // The count is raised in the running game while the shop stays open, so the lock has to lift
    // at the next tap on the tab.
    journey.Data().fishing.playerCaughtFish.SetValue(20);
    journey.Tap("BoostersTab");
    EXPECT_TRUE(journey.CanTap("booster_bite/BuyWithGold"));
}

TEST(Shop, MissingBucksAreBoughtWithGoldUnlessThePlayerDeclines) {
    // The bait costs 100 bucks, so 30 are missing, and these cost exactly the 3 gold that the
    // player has.
    Journey journey(Owning(70, 3));
    journey.Start();
    OpenShopOn(journey, "Baits");
    journey.Tap("bait_location_belize/BuyWithBucks");
    journey.Tap("SimpleDialog/No");
    journey.WaitUntilGone("SimpleDialog");
    EXPECT_EQ(journey.Player().Count("gold"), 3);

    journey.Tap("bait_location_belize/BuyWithBucks");
    journey.Reach("FinishNow");
    journey.Picture("shop_exchange");
    EXPECT_THAT(journey.Text("SimpleDialog/Description"),
                testing::EndsWith("<br><br>- Bucks (30)"));
    // The helper checks the bait and the gold. Bucks are checked separately: 70 owned and 30
    // exchanged, less the price of 100, leaves 0.
    ExpectPurchase(journey, "FinishNow", "bait_location_belize", 20, "gold", 3, "Bait added!");
    EXPECT_EQ(journey.Player().Count("bucks"), 0);
}

TEST(Shop, EscapeClosesTheTopmostWindowAndNothingBeneathIt) {
    Journey journey(Owning(70, 3));
    journey.Start();
    const auto escape = [&journey] {
        journey.GetEngine().input.PressKey(Key::Escape);
        journey.RunFor(1);
    };
    OpenShopOn(journey, "Baits");
    journey.Tap("bait_location_belize/BuyWithBucks");
    journey.Reach("SimpleDialog/Close");
    escape();
    EXPECT_FALSE(journey.Sees("SimpleDialog"));
    EXPECT_TRUE(journey.Sees("Shop"));
    EXPECT_EQ(journey.Player().Count("gold"), 3);

    escape();
    EXPECT_FALSE(journey.Sees("Shop"));
    // With no window left, a further Escape must change nothing that would cover the shop's
    // button.
    escape();
    EXPECT_TRUE(journey.CanTap("ShopButton"));
    EXPECT_THAT(journey.network.messages, testing::Not(testing::Contains(HasSubstr("shop_buy"))));
}

TEST(Shop, TooLittleGoldLeadsToTheGoldStoreAndSendsNothing) {
    // Declared before the journey, and so destroyed after it, because the listener below holds a
    // reference to it.
    int asked = 0;
    Journey journey(Owning(70, 2));
    journey.Start();
    Listen(journey.Data().shop.openGoldStore, journey.GetEngine().scenes.PersistentRoot(),
           [&asked] { ++asked; });

    // Each attempt is a tab and the taps to make there, in order. In the second, the 30 missing
    // bucks would cost 3 gold and the player has 2, so the refusal comes only after FinishNow.
    const std::pair<const char*, std::vector<const char*>> attempts[] = {
        {"Baits", {"bait_location_belize/BuyWithGold"}},
        {"Baits", {"bait_location_belize/BuyWithBucks", "FinishNow"}},
        {"Bucks", {"bucks_500/BuyWithGold"}},
        {"Crystals", {"crystals_50/BuyWithGold"}},
        {"Boosters", {"booster_speed/BuyWithGold"}},
        {"Wood", {"wood_half/BuyWithGold"}},
        {"Deals", {"DailyDeal/BuyWithGold"}}};
    for (const auto& [tab, taps] : attempts) {
        SCOPED_TRACE(taps.front());
        OpenShopOn(journey, tab);
        for (const char* control : taps) journey.Tap(control);
        journey.RunFor(1);
        // Reads the count and sets it back to 0, so each attempt must ask for the gold store
        // exactly once.
        EXPECT_EQ(std::exchange(asked, 0), 1);
        EXPECT_FALSE(journey.Sees("Shop"));
        journey.Tap("GoldStore/Close");
    }
    EXPECT_THAT(journey.network.messages, testing::Not(testing::Contains(HasSubstr("shop_buy"))));
    EXPECT_EQ(journey.Player().Count("gold"), 2);
    journey.ExpectCountersMatchServer();
}

TEST(Shop, OnASlowLineTabsWaitForTheCatalogueAndOnePurchaseGoesAtATime) {
    Journey journey(Owning(0, 50));
    journey.Start();
    // The delay begins after the start, so it is the shop's catalogue that comes late. The tab is
    // tapped before it arrives and must show the loading sign.
    journey.network.delay = 3;
    journey.Tap("ShopButton");
    journey.Tap("BucksTab");
    EXPECT_TRUE(journey.Sees("Pages/Loading"));

    const Vector2 button = journey.Reach("bucks_500/BuyWithGold");
    // Two taps at once, the second before the first purchase has been answered. Only one may be
    // sent: the player ends with 500 bucks, not 1000.
    journey.TapAt(button);
    journey.TapAt(button);
    CloseShop(journey);
    journey.ExpectCountersMatchServer();
    EXPECT_EQ(journey.network.Count("shop_buy_bucks"), 1);
    EXPECT_EQ(journey.Player().Count("bucks"), 500);

    OpenShopOn(journey, "Baits");
    EXPECT_TRUE(journey.CanTap("bait_location_belize/BuyWithBucks"));
}

TEST(Shop, NothingElseCanBeBoughtWhileAnExchangeIsUnanswered) {
    Journey journey(Owning(70, 12));
    journey.Start();
    OpenShopOn(journey, "Baits");
    journey.network.delay = 2;
    // Checks half a second into a step, while the answer is still on its way, that neither of the
    // tile's buttons can be tapped.
    const auto restsFor = [&](const char* step) {
        SCOPED_TRACE(step);
        journey.RunFor(0.5f);
        EXPECT_FALSE(journey.CanTap("bait_location_belize/BuyWithGold"));
        EXPECT_FALSE(journey.CanTap("bait_location_belize/BuyWithBucks"));
    };
    journey.Tap("bait_location_belize/BuyWithBucks");
    restsFor("the price");
    journey.Tap("SimpleDialog/No");
    journey.WaitUntilGone("SimpleDialog");
    journey.RunFor(0.5f);
    // Declining must release the tile, or nothing more could be bought until the shop is reopened.
    EXPECT_TRUE(journey.CanTap("bait_location_belize/BuyWithGold"));

    journey.Tap("bait_location_belize/BuyWithBucks");
    restsFor("the price");
    journey.Tap("FinishNow");
    restsFor("the exchange");
    journey.WaitForText("Shop/Confirmation", "Bait added!");
    EXPECT_TRUE(journey.CanTap("bait_location_belize/BuyWithGold"));
    journey.ExpectCountersMatchServer();
    EXPECT_EQ(journey.network.Count("shop_buy_bait"), 1);
    // 12 gold less the 3 for the exchange. A second exchange or a purchase for gold would leave
    // less.
    EXPECT_EQ(journey.Player().Count("gold"), 9);
}

TEST(Shop, TilesFollowACatalogueThatShrinksAndGrows) {
    Journey journey;
    journey.Start();
    const auto tilesFor = [&](const std::string& offers) {
        // The edit stays in place after this function returns, so it keeps its own copy of the
        // offers. It replaces everything from the list's opening up to its first closing bracket,
        // which stays, and lets replies without such a list through unchanged.
        journey.network.editMessage = [offers](std::string& reply) {
            const std::size_t start = reply.find(R"("bucks":[)");
            if (start == reply.npos) return;
            reply.replace(start, reply.find(']', start) - start, R"("bucks":[)" + offers);
        };
        OpenShopOn(journey, "Bucks");
        const std::string shown = journey.Text("BucksPage");
        CloseShop(journey);
        return shown;
    };
    const std::string small = R"({"bucks":500,"gold":7})";
    const std::string huge = R"({"bucks":1234567,"gold":1500})";
    // The pattern covers the page's whole text, so a tile left over from an earlier catalogue
    // would fail it. The page goes from one tile to two and back to one.
    EXPECT_THAT(tilesFor(small), testing::ContainsRegex("^ *500 Bucks 7 *$"));
    EXPECT_THAT(tilesFor(small + "," + huge), HasSubstr("1 234 567 Bucks 1 500"));
    EXPECT_THAT(tilesFor(huge), testing::ContainsRegex("^ *1 234 567 Bucks 1 500 *$"));
}

TEST(Shop, AnExchangeEndsWithTheSceneThatAskedForIt) {
    Journey journey(Owning(70, 50));
    journey.Start();
    OpenShopOn(journey, "Baits");
    journey.Tap("bait_location_belize/BuyWithBucks");
    journey.Reach("FinishNow");
    journey.network.delay = 5;
    journey.Tap("FinishNow");
    journey.WaitUntilGone("SimpleDialog");
    journey.Context().services.sceneLoader->LoadScene(townSceneName);
    // Longer than the delay of 5 seconds, so the answer to the exchange arrives when the scene
    // that asked is gone.
    journey.RunFor(6);
    journey.ExpectCountersMatchServer();
    // The exchange itself is completed, 70 and 30 making 100 bucks, but the bait purchase that
    // would have followed it is never sent.
    EXPECT_EQ(journey.Player().Count("bucks"), 100);
    EXPECT_EQ(journey.network.Count("shop_buy_bait"), 0);
}

TEST(Shop, BucksBoughtJustBeforeASceneChangeReachTheCounterInTheNextScene) {
    Journey journey(Owning(0, 50));
    journey.Start();
    OpenShopOn(journey, "Bucks");
    journey.network.stalled = true;
    journey.Tap("bucks_500/BuyWithGold");
    // The request must have left before the scene changes; otherwise the test wouldn't show a
    // purchase under way.
    journey.WaitFor("the purchase to leave",
                    [&] { return journey.network.Count("shop_buy_bucks") == 1; });
    CloseShop(journey);
    journey.Context().services.sceneLoader->LoadScene(townSceneName);
    journey.WaitUntilPlaying();
    // The answer is let through only once the town is playing, so the new scene's counter has to
    // take up the 500 bucks.
    journey.network.stalled = false;
    journey.ExpectCountersMatchServer();
    EXPECT_EQ(journey.Player().Count("bucks"), 500);
}

TEST(Shop, TheTownHasTheShopAndTooLittleGoldOpensTheStoreThere) {
    JourneyOptions options = Owning(70, 2);
    options.sandbox = true;
    Journey journey(options);
    journey.Start();
    journey.Context().services.sceneLoader->LoadScene(townSceneName);
    journey.WaitUntilPlaying();

    journey.Tap("BucksPlus");
    journey.WaitFor("bucks_500/BuyWithGold");
    journey.Tap("bucks_500/BuyWithGold");
    // An offer in the gold store, not just its window, shows that the store works in the town too.
    journey.WaitFor("gold_100");
    journey.RunFor(1);
    EXPECT_FALSE(journey.Sees("Shop"));
    journey.Picture("town_gold_store");
    journey.Tap("GoldStore/Close");
    journey.WaitUntilGone("GoldStore");
    // The store must open over the town and leave the player there when it closes.
    EXPECT_EQ(journey.GetEngine().scenes.ActiveName(), townSceneName);
    EXPECT_THAT(journey.network.messages, testing::Not(testing::Contains(HasSubstr("shop_buy"))));
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
