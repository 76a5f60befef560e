#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/shopping.h"
#include "model/game_data.h"
#include "support/reeling_player.h"

namespace brinvale {
namespace {

/// A first-time reader takes this long over the explainer.
constexpr float readingSeconds = 10;

/// Seconds on the game's clock since the stopwatch was made.
struct Stopwatch {
    explicit Stopwatch(const Journey& journey)
        : journey(journey), start(journey.device.wallClock.UtcNow()) {}

    double Seconds() const {
        return std::chrono::duration<double>(journey.device.wallClock.UtcNow() - start).count();
    }

    const Journey& journey;
    DateTime start;
};

/// Plays as a beginner: casts with fair timing, reads the explainer, skips the boosters tutorial,
/// follows the pointer 0.25 s late and lets every sixth fish go. Nothing is rigged, so the server's
/// own tables decide the bites.
class Beginner {
public:
    explicit Beginner(Journey& journey) : journey(journey) {}

    /// From rest to rest.
    void Attempt() {
        SkipTheTutorial();
        journey.Tap("Start");
        journey.WaitFor("the gauge", [&] {
            return journey.Sees("SimpleDialog") ||
                   (journey.Sees("MainButton") && journey.Text("MainButton") == "Cast");
        });
        if (journey.Sees("SimpleDialog")) {
            Restock();
            SkipTheTutorial();
            journey.Tap("Start");
            journey.WaitForText("MainButton", "Cast");
        }
        Cast(journey, Timing::Nice);
        journey.WaitFor("the bite result", [&] {
            return journey.Sees("Explainer") || journey.Sees("ReelControl/Reel") ||
                   journey.Sees("Start");
        });
        if (journey.Sees("Start")) return;
        if (journey.Sees("Explainer")) {
            journey.RunFor(readingSeconds);
            journey.Tap("ExplainerButton");
        }
        ReelingPlayer player(journey.GetEngine());
        const bool letGo = ++fights % 6 == 0;
        if (letGo) player.HoldAt(1);
        journey.WaitFor(
            "the end of the fight",
            [&] {
                player.Act();
                return player.IsDone();
            },
            90);
        if (letGo || journey.Data().fishing.fishCastHP.Value > 0) {
            AcknowledgeTheEscape();
        } else {
            Proceed(journey);
        }
        WaitUntilAtRest(journey);
    }

    /// How often the bait ran out.
    int restocks = 0;
    int fights = 0;

private:
    /// A fish that got away early is explained again.
    void AcknowledgeTheEscape() {
        journey.WaitFor("the escape",
                        [&] { return journey.Sees("SimpleDialog") || journey.Sees("Explainer"); });
        journey.Tap(journey.Sees("Explainer") ? "ExplainerButton" : "SimpleDialog/Yes");
    }

    /// It may come up a moment after the last tap.
    void SkipTheTutorial() {
        journey.RunFor(1);
        if (journey.Sees("SkipTutorial")) journey.Tap("SkipTutorial");
    }

    /// From the no-bait dialog, through the shop if the box is empty, to a chosen bait.
    void Restock() {
        journey.Tap("SimpleDialog/Yes");
        journey.WaitFor("BaitSelection");
        journey.WaitFor("the bait list", [&] { return journey.network.IsIdle(); });
        if (!journey.Sees(bait)) {
            journey.Tap("MoreBaits");
            journey.Tap("bait_location_belize/BuyWithBucks");
            journey.WaitForText("Shop/Confirmation", "added");
            CloseShop(journey);
            journey.Tap("BaitButton");
        }
        journey.Tap(bait);
        journey.Tap("ConfirmBait");
        ++restocks;
    }

    static constexpr const char* bait = "BaitSelection/bait_location_belize";
    Journey& journey;
};

/// As the server decides it; the client hears of it on the world map.
bool SecondLocationIsOpen(Journey& journey) {
    return journey.Player().Count("stars") >= journey.server.Tables().places.at(1).unlockStars;
}

TEST(Pacing, ANewPlayerLandsAFishWithinAMinuteOfPressingStart) {
    Journey journey;
    journey.Start();
    const Stopwatch stopwatch(journey);
    StartAttempt(journey);
    Cast(journey, Timing::Nice);
    journey.WaitFor("Explainer");
    journey.RunFor(readingSeconds);
    journey.Tap("ExplainerButton");
    WinTheFight(journey);
    journey.WaitForText("MainButton", "Proceed");
    RecordProperty("seconds", fmt::format("{:.1f}", stopwatch.Seconds()));
    EXPECT_LT(stopwatch.Seconds(), 60);
    EXPECT_EQ(journey.Player().fishCaught, 1);
}

TEST(Pacing, ANewPlayerOpensTheSecondLocationInAboutTwentyMinutes) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        Journey journey({.seed = seed});
        journey.Start();
        const Stopwatch stopwatch(journey);
        Beginner player(journey);
        while (!SecondLocationIsOpen(journey)) {
            ASSERT_LT(stopwatch.Seconds(), 30 * 60) << "the second location is still locked";
            player.Attempt();
        }
        const double minutes = stopwatch.Seconds() / 60;
        RecordProperty(fmt::format("minutes_{}", seed), fmt::format("{:.1f}", minutes));
        RecordProperty(fmt::format("fights_{}", seed), player.fights);
        EXPECT_THAT(minutes, testing::AllOf(testing::Gt(15), testing::Le(25)));
        EXPECT_GT(player.restocks, 0) << "the first bait did not run out";
    }
}

}  // namespace
}  // namespace brinvale
