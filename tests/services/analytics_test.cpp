/*
 * Counts catches one at a time up to 200 and notes which of them log a milestone event.
 */
#include <gmock/gmock.h>

#include "services/analytics_manager.h"
#include "support/stage.h"

namespace brinvale {
namespace {

/// The catches, counted from `stored`, at which a milestone is reported.
std::vector<int> Milestones(int stored) {
    Stage stage;
    if (stored > 0) stage.device.preferences.SetInt("analytics_fish_caught_counter", stored);
    std::vector<int> reported;
    for (int caught = stored + 1; caught <= 200; ++caught) {
        stage.log.clear();
        AnalyticsManager::FishCaughtCounter(stage.device.preferences);
        if (stage.Logged("Analytics event: caught_")) reported.push_back(caught);
    }
    return reported;
}

TEST(Analytics, FishMilestonesAreReportedOnceAndMissedOnesOneAtATime) {
    EXPECT_THAT(Milestones(0), testing::ElementsAre(10, 50, 100));
    // At 120 all three milestones are passed but unreported, so the next three catches report one
    // each.
    EXPECT_THAT(Milestones(120), testing::ElementsAre(121, 122, 123));
}

}  // namespace
}  // namespace brinvale
