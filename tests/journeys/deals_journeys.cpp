/*
 * Plays the shop's Deals tab against the development server: the daily deal bought with gold, its
 * countdown, and the free gift with and without an advert. A journey opens the shop, acts by
 * touch, waits for the confirmation and then compares the counters on screen with the server's
 * player. Time is the journey's own wall clock, moved on by Pause or, before Start, by Advance, so
 * a day passes without a day of frames. Two of the tests rewrite the server's replies on their
 * way, to put the next deal at a time of their choice.
 */
#include <gmock/gmock.h>

#include "driver/shopping.h"
#include "engine/core/scene_object.h"
#include "foundations/kit/indicators.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

// The journeys start 3 hours and 33 minutes before new deals. Today's are 60 crystals with 10
// weight boosters, and 5 speed boosters for free; tomorrow's 400 bucks with 40 crystals, and 20
// crystals for free.
constexpr double day = 86400;

TEST(Deals, TheDealOfTheDayIsBoughtOnceAndReplacedTheNextDay) {
    Journey journey({.starter = "veteran"});
    journey.Start();
    journey.WaitFor("ShopButton/Badge");
    OpenShopOn(journey, "Deals");
    EXPECT_FALSE(journey.Sees("DealsTab/Badge"));
    EXPECT_EQ(journey.Text("DailyDeal/Countdown"), "ENDS IN 3H 33M");
    EXPECT_THAT(journey.Text("DailyDeal/SecondGood"), HasSubstr("×10 Weight Booster"));

    journey.Tap("DailyDeal/BuyWithGold");
    journey.WaitForText("Shop/Confirmation", "The deal is yours!");
    // CanTap and Sees judge the present frame and do not wait, so the confirmation has to come
    // first.
    EXPECT_FALSE(journey.CanTap("DailyDeal/BuyWithGold"));
    journey.WaitFor("AlreadyPurchased");
    EXPECT_EQ(journey.Text("DailyDeal/Countdown"), "NEXT DEAL IN 3H 33M");
    journey.ExpectCountersMatchServer();
    // Today's 60 crystals are in this sum; tomorrow's 40 make it 2100 at the end.
    EXPECT_EQ(journey.Player().Count("crystals"), 2060);
    CloseShop(journey);
    // Waits until the button can be touched again, so that the badge is not judged while the shop
    // is still closing.
    journey.Reach("ShopButton");
    EXPECT_FALSE(journey.Sees("ShopButton/Badge"));

    OpenShopOn(journey, "Deals");
    // The shop stays open over the change of day, so the deal has to be replaced in place.
    journey.Pause(day);
    journey.WaitForText("DailyDeal/FirstGood", "400 Bucks");
    // Both currencies arrive, although the shop closes over their flight.
    journey.Tap("DailyDeal/BuyWithGold");
    CloseShop(journey);
    journey.ExpectCountersMatchServer();
    EXPECT_EQ(journey.Player().Count("bucks"), 50400);
    EXPECT_EQ(journey.Player().Count("crystals"), 2100);
}

TEST(Deals, AnExpiredDealIsAskedForOnceATickAtMost) {
    Journey journey;
    journey.Start();
    OpenShopOn(journey, "Deals");
    // Set once the shop is open, so the deals already shown came unchanged. From here on 12780
    // seconds to the next deal arrive as -12780: a deal that is over on arrival.
    journey.network.editMessage = [](std::string& reply) {
        const std::string key = R"("next_deal":)";
        // The search goes on behind the key just handled; from the key itself it would find the
        // same one for ever.
        for (std::size_t at = 0; (at = reply.find(key, at)) != reply.npos;) {
            reply.insert(at += key.size(), "-");
        }
    };
    const auto requestsInFiveSeconds = [&] {
        const int before = journey.network.Count("shop_items");
        journey.RunFor(5);
        return journey.network.Count("shop_items") - before;
    };
    journey.Pause(day);
    // Five seconds hold four or five ticks, depending on where between two ticks the count begins.
    EXPECT_THAT(requestsInFiveSeconds(), testing::AnyOf(4, 5));
    EXPECT_TRUE(journey.Sees("DailyDeal/Loading"));
    journey.network.stalled = true;
    EXPECT_LE(requestsInFiveSeconds(), 1);
}

TEST(Deals, TheBarShowsHowMuchOfTheDayHasPassed) {
    // Seconds left and the share of the day gone: 43200 of 86400 left is 0.5, 8640 left is 0.9.
    // With 90000, more than a day, the share would fall below zero and has to stop at 0.
    const std::pair<int, float> cases[] = {{90000, 0}, {43200, 0.5f}, {8640, 0.9f}};
    for (const auto& [nextDeal, progress] : cases) {
        SCOPED_TRACE(nextDeal);
        Journey journey;
        journey.network.editMessage = [nextDeal](std::string& reply) {
            const std::string key = R"("next_deal":)";
            for (std::size_t at = 0; (at = reply.find(key, at)) != reply.npos;) {
                at += key.size();
                // Swaps just the run of digits behind the key, whatever its length, and leaves the
                // rest of the reply as it was.
                reply.replace(at, reply.find_first_not_of("0123456789", at) - at,
                              std::to_string(nextDeal));
            }
        };
        journey.Start();
        OpenShopOn(journey, "Deals");
        const SceneObject& bar = journey.WaitFor("DailyDeal/Countdown");
        EXPECT_NEAR(bar.FindInChildren<ui::BarFill>()->Progress(), progress, 0.001f);
    }
}

TEST(Deals, WithoutAdvertsTheGiftIsJustClaimed) {
    Journey journey;
    journey.Start();
    OpenShopOn(journey, "Deals");
    EXPECT_EQ(journey.Text("Prize"), "5 Speed Booster");
    journey.Tap("Claim");
    journey.WaitForText("FreeDeal/Countdown", "Next gift in 3H 33M");
    EXPECT_EQ(journey.Player().Count("booster_speed"), 10);
    journey.ExpectCountersMatchServer();
}

TEST(Deals, TheGiftIsEarnedOnlyByWatchingTheAdvertOut) {
    Journey journey({.sandbox = true});
    // Moved on before the start, so the first deals seen are tomorrow's, with crystals as the
    // gift.
    journey.device.wallClock.Advance(day);
    journey.Start();
    OpenShopOn(journey, "Deals");
    journey.Picture("shop_deals");

    journey.Tap("WatchAndClaim");
    journey.RunFor(2);
    journey.Picture("sandbox_advert");
    journey.Tap("CloseAdvert");
    journey.Tap("WatchAndClaim");
    // The advert closed after two seconds has bought nothing, and the second has only just begun.
    EXPECT_EQ(journey.network.Count("shop_buy_deal"), 0);

    journey.WaitForText("Shop/Confirmation", "Gift claimed!");
    EXPECT_FALSE(journey.Sees("SandboxAdvert"));
    journey.ExpectCountersMatchServer();
    EXPECT_EQ(journey.Player().Count("crystals"), 40);
    journey.Tap("DailyDeal/BuyWithGold");
    journey.RunFor(3);
    journey.Picture("shop_deals_taken");

    // The tank is sold in the town: the fish in it leave the taken gift as it is.
    CloseShop(journey);
    journey.EditPlayer([](devserver::Player& player) { player.tank["caranx_ruber"] = 8; });
    OpenShopOn(journey, "Deals");
    journey.WaitFor("FreeDeal/NotReady");
    EXPECT_FALSE(journey.CanTap("Claim"));
    journey.ExpectCountersMatchServer();
}

TEST(Deals, AGiftClaimedAsTheGameGoesAwayReachesItsCounter) {
    Journey journey({.sandbox = true});
    journey.Start();
    OpenShopOn(journey, "Deals");
    EXPECT_EQ(journey.Text("Prize"), "5 Speed Booster");
    const int crystals = journey.Player().Count("crystals");
    // Away for hours as the advert begins: tomorrow's gift of crystals is the one claimed.
    journey.Tap("WatchAndClaim");
    // Five hours and nine seconds, well past the 12780 seconds that were left until the new deals.
    journey.Pause(18009);
    journey.WaitForText("Shop/Confirmation", "Gift claimed!");
    EXPECT_EQ(journey.Player().Count("crystals"), crystals + 20);
    journey.ExpectCountersMatchServer();
    CloseShop(journey);
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
