#include <gmock/gmock.h>

#include "driver/shopping.h"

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
    journey.WaitUntilGone("WoodCounter");
    journey.Reach("BaitButton");
    journey.Reach("Start");
}

}  // namespace
}  // namespace brinvale
