#include <gmock/gmock.h>

#include "driver/journey.h"
#include "engine/core/engine.h"

namespace brinvale {
namespace {

TEST(StartUp, ANewPlayerRegistersAndArrivesAtBelize) {
    Journey journey;
    journey.Launch();
    journey.WaitForText("LoadingStatus", "Packing");
    journey.Picture("loading");
    journey.WaitUntilPlaying();
    journey.RunFor(1);
    journey.Picture("arrival");
    EXPECT_TRUE(journey.Sees("Belize"));
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
