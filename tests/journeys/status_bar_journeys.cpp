/*
 * Checks the counters at the top of the screen against the server, through purchases made from
 * them and after a stay in the background. Each test ends its purchase or pause with the server's
 * totals on display.
 */
#include <gmock/gmock.h>

#include "driver/shopping.h"
#include "engine/core/engine.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

TEST(StatusBar, ThePlusOnBucksOpensTheirTabAndTheMenuComesBack) {
    Journey journey({.starter = "veteran"});
    journey.Start();
    EXPECT_EQ(journey.Text("LocationName"), "Belize");
    EXPECT_FALSE(journey.Sees("WoodCounter"));

    journey.Tap("BucksPlus");
    journey.WaitUntilGone("BaitButton");
    journey.Tap("bucks_500/BuyWithGold");
    journey.ExpectCountersMatchServer();
    for (const char* sound : {"spend_gold", "collect_bucks"}) {
        EXPECT_THAT(
            journey.device.audio.played,
            testing::Contains(testing::Field(&FakeAudio::Played::name, testing::EndsWith(sound))));
    }

    journey.Tap("WoodTab");
    journey.Tap("wood_full/BuyWithGold");
    journey.WaitForText("WoodCounter", "700");
    // Wood has no counter at Belize: it appears for the purchase and has to leave again
    // afterwards.
    journey.WaitUntilGone("WoodCounter");
    journey.Reach("BaitButton");
    journey.Reach("Start");
}

TEST(StatusBar, BackFromTheBackgroundTheCountersShowTheServersTotals) {
    Journey journey;
    journey.Start();
    journey.Tap("TownButton");
    journey.WaitFor("the town", [&] {
        return journey.GetEngine().scenes.ActiveName() == "brinvale" && journey.IsPlaying();
    });
    // A reply set a total whose tokens the player never saw land.
    CurrenciesData& currencies = journey.Data().currencies;
    journey.EditPlayer([](devserver::Player& player) { player.owned["crystals"] += 20; });
    // Raises the total the game knows without moving the number on display, so the two differ by
    // 20 crystals. A second of play does not close that gap, but returning from the background
    // must.
    currencies.SetInstantTotal(Currencies::ResearchCrystal, journey.Player().Count("crystals"));
    journey.RunFor(1);
    EXPECT_NE(currencies.playerCrystals.Value, currencies.instantPlayerCrystals.Value);
    journey.Pause(60);
    EXPECT_EQ(currencies.playerCrystals.Value, currencies.instantPlayerCrystals.Value);
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
