/*
 * Checks the arithmetic behind the fight and the text log it keeps. The rules are plain functions
 * and values, tested by tables whose rows sit on both sides of a threshold, so moving a limit by
 * one step fails a row. The log tests need a stage, because the logger is a component and its
 * timed lines depend on the frame time.
 */
#include <gmock/gmock.h>

#include "fishing/fight/logger.h"
#include "fishing/fight/tension_rules.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using enum TensionBarSections;

TEST(FishPull, FollowsTheRatioOfStarsToPower) {
    // The factor on the ratio jumps at thresholds: 24 of 100 gives 0.24 * 8 = 1.92, while 25 of
    // 100 gives 0.25 * 12 = 3. Above the rod's power the pull climbs steeply, to 60 at 110 of 100.
    // A power of 0 must still give a finite pull, and there 10 stars are enough for 60.
    const struct {
        int stars, power;
        float pull;
    } cases[] = {{10, 100, 0.8f},   {24, 100, 1.92f}, {25, 100, 3},     {30, 100, 3.6f},
                 {50, 100, 6.667f}, {75, 100, 10.5f}, {90, 100, 12.6f}, {100, 100, 14},
                 {109, 100, 23},    {110, 100, 60},   {0, 0, 14},       {9, 0, 23},
                 {10, 0, 60}};
    for (const auto& [stars, power, pull] : cases) {
        EXPECT_NEAR(FishPull(stars, power), pull, 0.001) << stars << " stars, power " << power;
    }
}

TEST(TensionZones, NarrowWithTheStarsAndGiveBoundariesToTheInnerZone) {
    // Stars count from 1 to 100, so 0 gives the zones of 1 and 500 those of 100. The outer limit
    // of red is the same in all rows.
    const struct {
        int stars;
        float green, yellow, orange;
    } cases[] = {
        {0, 250, 334, 417}, {1, 250, 334, 417}, {100, 100, 234, 367}, {500, 100, 234, 367}};
    for (const auto& [stars, green, yellow, orange] : cases) {
        const auto zones = TensionZones::For(stars, 1000, 40);
        const struct {
            float actual, expected;
            TensionBarSections inner, outer;
        } boundaries[] = {{zones.green, green, Green, Yellow},
                          {zones.yellow, yellow, Yellow, Orange},
                          {zones.orange, orange, Orange, Red},
                          {zones.red, 474, Red, Limit}};
        for (const auto& [actual, expected, inner, outer] : boundaries) {
            EXPECT_NEAR(actual, expected, 0.01) << stars;
            // The zones mirror around 0. A value exactly on a boundary belongs to the inner zone,
            // and 0.1 further out to the next.
            for (const float side : {-1.0f, 1.0f}) {
                EXPECT_EQ(zones.At(side * actual), inner);
                EXPECT_EQ(zones.At(side * (actual + 0.1f)), outer);
            }
        }
    }
}

TEST(PointerValue, TheControlWeighsMoreTowardsItsEnds) {
    const std::pair<float, float> weights[] = {{9, 2},     {10, 1.4f}, {29, 1.4f}, {30, 0.8f},
                                               {70, 0.8f}, {71, 1.4f}, {90, 1.4f}, {91, 2}};
    for (const auto& [control, weight] : weights) {
        // This is a weighted mean of the pointer, here 50, and the control. A control of 9 has
        // weight 2, which gives (50 + 18) / 3 = 22.67.
        EXPECT_FLOAT_EQ(PointerValue(50, control), (50 + weight * control) / (1 + weight));
    }
}

TEST(FishReach, RestSendsTheFishTowardsTheNearerEdge) {
    // The columns down and up are factors on a base of 4 + idle / 2. An idle time of 1.8 gives
    // 4.9, and a pointer at 19 stretches the downward reach to 1.1 * 4.9 = 5.39. At 50 neither
    // edge is nearer, so both factors stay 1.
    const struct {
        float idle, pointer, down, up;
    } cases[] = {{1.2f, 45, 1, 1},    {1.8f, 19, 1.1f, 1}, {1.8f, 20, 1.3f, 1},
                 {1.8f, 40, 1.5f, 1}, {1.8f, 50, 1, 1},    {1.8f, 60, 1, 1.5f},
                 {1.8f, 80, 1, 1.3f}, {1.8f, 81, 1, 1.1f}, {3.0f, 55, 1, 2.25f}};
    for (const auto& [idle, pointer, down, up] : cases) {
        const FishReach reach = FishReach::For(4, idle, pointer);
        EXPECT_FLOAT_EQ(reach.down, down * (4 + idle / 2)) << idle << " at " << pointer;
        EXPECT_FLOAT_EQ(reach.up, up * (4 + idle / 2)) << idle << " at " << pointer;
    }
}

struct FightLog : testing::Test {
    Logger& Add(const char* separator) {
        return stage.scene.AddChild("Log").Add<Logger>(
            {.log = log, .frequency = 0.04f, .culture = {separator}});
    }

    // Starts with an old text, to show that it survives until StartLog and is gone afterwards.
    StringVariable log{"the last fight"};
    Stage stage;
};

TEST_F(FightLog, WritesTicksOnlyWhileLoggingAndInTheDevicesCulture) {
    Logger& logger = Add(",");
    logger.Log(1, 2, 3);
    EXPECT_EQ(log.Value, "the last fight");

    logger.StartLog();
    logger.Log(0.125f, -1234.567f, -0.001f);
    logger.StopLog();
    logger.Log(1, 2, 3);
    // Numbers are rounded to two decimals, 0.125 up to 0,13, and -0.001 loses its sign when it
    // rounds to zero.
    EXPECT_EQ(log.Value, "joystick_pos=0,13,fish_pos=-1234,57,cursor_pos=0,00\n");
}

TEST_F(FightLog, KeepsItsLastCharactersEvenInTheMiddleOfALine) {
    Logger& logger = Add(".");
    logger.StartLog();
    // Five letters, 4994 dashes and the line end make exactly 5000 characters, which still fit.
    // The next line adds two, so the first two are cut.
    logger.ResumeLog("first" + std::string(4994, '-'));
    EXPECT_THAT(log.Value, testing::StartsWith("first-"));

    logger.ResumeLog("a");
    EXPECT_EQ(log.Value.size(), 5000u);
    EXPECT_THAT(log.Value, testing::AllOf(testing::StartsWith("rst-"), testing::EndsWith("\na\n")));
}

TEST_F(FightLog, TimedLinesKeepTheirFrequencyAndStopForAPause) {
    Logger& logger = Add(".");
    logger.StartLog();
    stage.RunFrame();
    // The third call is the one that reaches the interval of 0.04 seconds, so 3.5 is written and
    // the wait starts again. After the pause three more calls, enough for another line, write
    // nothing.
    for (const float value : {1.0f, 2.0f, 3.5f, 4.0f}) logger.FrequencyLog(value);
    logger.StopPauseLog("paused");
    for (const float value : {5.0f, 6.0f, 7.0f}) logger.FrequencyLog(value);
    EXPECT_EQ(log.Value, "3.5\npaused\n");
}

}  // namespace
}  // namespace brinvale
