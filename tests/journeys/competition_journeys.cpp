/*
 * Takes the daily competition from joining to the prize by moving the clock, so that no test has
 * to wait out a day. Most tests begin an hour after midnight UTC, give the player a score on the
 * server and then pause the journey past the next midnight, when the places become final. The
 * button learns a new place only with a later step of the server, hence the long waits after a
 * change. In the data a position of -1 goes with a prize to be claimed, and 0 with having no
 * place.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "driver/journey.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

// The standings are asked for when the screen opens. Reading the rows is sensible only after the
// network has fallen idle and the list has had half a second to settle.
void OpenCompetition(Journey& journey) {
    journey.Tap("CompetitionButton");
    journey.Reach("DailyCompetition/Close");
    journey.WaitFor("the standings", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
}

void CloseCompetition(Journey& journey) {
    journey.Tap("DailyCompetition/Close");
    journey.WaitUntilGone("DailyCompetition");
}

/// Each row shows its place's currency and booster, an icon and amount apiece, or a dash for a part
/// of nothing; gives how many rows showed both parts.
int ExpectPrizesShown(Journey& journey) {
    const auto& rankings = journey.Data().meta.currentCompetition.rankings;
    SceneObject* content = journey.Find("DailyCompetition/List/Content");
    // Fail has to end the test here, because the list is used right below.
    if (!content) journey.Fail("No list of anglers");
    int both = 0;
    std::size_t k = 0;
    for (SceneObject& row : content->Children()) {
        // Hidden rows use up no ranking, so the rankings are matched with the visible rows in
        // order. Too few visible rows leave k short of the total, which the check after the loop
        // reports.
        if (!row.IsActive() || k >= rankings.size()) continue;
        // The counter moves on here already, so the trace below numbers the rows from 1.
        const CompetitionReward& reward = rankings[k++].rewards;
        // For an amount of 5 the row must show the text 5 and an active icon with the named
        // sprite. For 0 it must show a dash and no icon, and then the sprite is not compared.
        const auto expectPart = [&](std::string_view part, int amount, const std::string& sprite) {
            SceneObject* prize = row.FindDescendant("Prize");
            if (!prize || !prize->FindChild(part))
                journey.Fail("A row shows no " + std::string(part));
            SceneObject& shown = *prize->FindChild(part);
            const SceneObject& icon = *shown.FindChild("Icon");
            SCOPED_TRACE(std::string(part) + " of row " + std::to_string(k));
            EXPECT_EQ(shown.FindChild("Amount")->Get<brinvale::Text>().GetText(),
                      amount > 0 ? std::to_string(amount) : "-");
            EXPECT_EQ(icon.IsActive(), amount > 0);
            if (amount > 0) {
                EXPECT_EQ(icon.Get<Image>().GetSprite()->name, sprite);
            }
        };
        expectPart("Currency", reward.currency.amount, "icons/" + reward.currency.type);
        expectPart("Booster", reward.boosters.durability,
                   "boosters/" + reward.boosters.booster_name);
        // The condition adds 1 for a row with both parts and 0 otherwise.
        both += reward.currency.amount > 0 && reward.boosters.durability > 0;
    }
    EXPECT_EQ(k, rankings.size());
    return both;
}

// Unix time has 86400 seconds to a day, so the remainder is the time since midnight UTC. At 01:00
// it is 3600 and the result 82800; at midnight itself the result is a whole day and never 0.
double SecondsToMidnight(Journey& journey) {
    const auto now = std::chrono::system_clock::to_time_t(journey.device.wallClock.UtcNow());
    return static_cast<double>(86400 - now % 86400);
}

TEST(Competition, FromJoiningThroughAPlaceAndAnOvertakingToThePrize) {
    Journey journey;
    // An hour into the day, when few rivals have begun to score.
    journey.device.wallClock.Advance(SecondsToMidnight(journey) + 3600);
    // The clock has to be moved before this, so that the session begins inside the new day.
    journey.Start();
    // The question mark stands for a player without a place.
    EXPECT_EQ(journey.Text("CompetitionButton/Place"), "#?");
    EXPECT_TRUE(journey.Sees("CompetitionButton/Badge"));
    OpenCompetition(journey);
    journey.Picture("competition_joining");
    EXPECT_THAT(journey.Text("CompetitionTimer"), HasSubstr("Ends in"));
    const auto fishes = journey.Data().meta.currentCompetition.fishes;
    ASSERT_EQ(fishes.size(), 3u);
    EXPECT_FALSE(journey.Text("CompetitionFish0/FishName").empty());
    EXPECT_EQ(journey.Text("OwnRow/Place"), "...");
    CloseCompetition(journey);

    // A score that places the player, told by the server's next step.
    // Half of what the three fish allow: the first place this early, the middle by night.
    journey.EditPlayer([&](auto& player) {
        player.meta.competition.score = {player.meta.competition.potential / 2, 0, 0};
        player.meta.competition.scoredAt = 3600;
    });
    journey.WaitFor(
        "a place", [&] { return journey.Text("CompetitionButton/Place") != "#?"; }, 90);
    const std::string first = journey.Text("CompetitionButton/Place");
    EXPECT_THAT(first, HasSubstr("#"));
    OpenCompetition(journey);
    journey.Picture("competition_placed");
    // Rivals have yet to score, and the player stands first.
    EXPECT_EQ(ExpectPrizesShown(journey), 1) << "the first place wins gold and a booster";
    // The first character is the number sign, so "#4" is read as 4. The first three places show a
    // medal in their row instead of a number.
    if (std::stoi(first.substr(1)) > 3) {
        EXPECT_EQ(journey.Text("OwnRow/Place"), first.substr(1));
    } else {
        EXPECT_FALSE(journey.Sees("OwnRow/Place")) << "the medal carries the place";
    }
    CloseCompetition(journey);

    // The rivals catch up during the day.
    journey.Pause(SecondsToMidnight(journey) - 600);
    // Waits for any other place than the first one seen; the mark checked below then tells that
    // the change was for the worse.
    journey.WaitFor(
        "an overtaking", [&] { return journey.Text("CompetitionButton/Place") != first; }, 90);
    EXPECT_TRUE(journey.Sees("CompetitionButton/Down"));

    // At midnight the place is final and its prize waits.
    journey.Pause(1200);
    // The two pauses go from about ten minutes before midnight to about ten minutes after it. Both
    // conditions are needed: the position tells that the result has come, the badge that the
    // button has taken it up.
    journey.WaitFor(
        "the result",
        [&] {
            return journey.Data().meta.currentCompetition.competition_position == -1 &&
                   journey.Sees("CompetitionButton/Badge");
        },
        90);
    // Read before the prize is claimed, because claiming sets the button back to the question
    // mark.
    const std::string final = journey.Text("CompetitionButton/Place");
    journey.Tap("CompetitionButton");
    journey.WaitFor("CompetitionResult/ClaimPrize");
    EXPECT_EQ(journey.Text("FinalPosition"), final);
    journey.RunFor(0.6f);
    journey.Picture("competition_result");
    journey.Tap("CompetitionResult/ClaimPrize");
    journey.WaitUntilGone("CompetitionResult", 20);
    journey.ExpectCountersMatchServer();
    // The prize must be asked for exactly once, or the player could be paid twice.
    EXPECT_EQ(journey.network.Count("competition_reward_collect"), 1);
    EXPECT_EQ(journey.Text("CompetitionButton/Place"), "#?");
}

/// The player scores so much of what the day's three fish allow, an hour into the day.
void Score(Journey& journey, double share) {
    journey.EditPlayer([&](auto& player) {
        auto& competition = player.meta.competition;
        // A share of 0 still gives one star, so the player takes part in the standings. With a
        // potential of 200, a share of 0.5 gives 100 and a share of 0 gives 1.
        competition.score = {std::max(1, static_cast<int>(competition.potential * share)), 0, 0};
        competition.scoredAt = 3600;
    });
}

TEST(Competition, AFishOfTheDayTellsOfItselfAndALowPlaceEndsWithoutAPrize) {
    Journey journey;
    journey.device.wallClock.Advance(SecondsToMidnight(journey) + 3600);
    journey.Start();
    OpenCompetition(journey);
    // A copy, to be compared with the fish whose information arrives later.
    const std::string fish = journey.Data().meta.currentCompetition.fishes.at(0);
    journey.Tap("CompetitionFish0");
    journey.Reach("FishInfo/Close");
    journey.WaitFor("the fish's information", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    journey.Picture("competition_fish_info");
    EXPECT_EQ(journey.Data().meta.currentFishInfo.fish_name, fish);
    std::string name = journey.Text("CompetitionFish0/FishName");
    // The title bar writes the name in capitals, so the expected text is raised letter by letter.
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    EXPECT_EQ(journey.Text("FishInfo/TitleBar"), name);
    EXPECT_TRUE(journey.Sees("DailyCompetition")) << "above the asking screen";
    journey.Tap("FishInfo/Close");
    journey.WaitUntilGone("FishInfo");
    CloseCompetition(journey);

    // A single star: every rival ends the day ahead, beyond the last prize.
    Score(journey, 0);
    journey.WaitFor(
        "a place", [&] { return journey.Text("CompetitionButton/Place") != "#?"; }, 90);
    journey.Pause(SecondsToMidnight(journey) + 600);
    // Position 0 alone would not prove that the old day is settled, so the wait also asks that a
    // result message has passed and that the network is idle.
    journey.WaitFor(
        "the result",
        [&] {
            return journey.network.Count("competition_result") > 0 &&
                   journey.Data().meta.currentCompetition.competition_position == 0 &&
                   journey.network.IsIdle();
        },
        90);
    journey.RunFor(1);
    // A place beyond the twentieth wins nothing: no result screen opens, and the button returns to
    // having no place.
    EXPECT_GT(journey.Data().meta.currentCompetition.your_result, 20);
    EXPECT_EQ(journey.Text("CompetitionButton/Place"), "#?");
    EXPECT_FALSE(journey.Sees("CompetitionResult"));
    // The screen now shows the next day's competition, whose timer is running again.
    OpenCompetition(journey);
    EXPECT_THAT(journey.Text("CompetitionTimer"), HasSubstr("Ends in"));
    EXPECT_EQ(journey.network.Count("competition_reward_collect"), 0);
    journey.ExpectCountersMatchServer();
}

TEST(Competition, BackFromTheBackgroundTheButtonAsksForThePlaceAgain) {
    Journey journey;
    journey.device.wallClock.Advance(SecondsToMidnight(journey) + 3600);
    journey.Start();
    journey.Reach("CompetitionButton");
    Score(journey, 0.5);
    // The count so far, so that only requests made on the return from the pause are measured.
    const int asked = journey.network.Count("user_data");
    // Holding the answer back for a second leaves time to see the button while it is still locked.
    journey.network.delay = 1;
    journey.Pause(5);
    EXPECT_FALSE(journey.CanTap("CompetitionButton")) << "until the player's data comes";
    EXPECT_EQ(journey.network.Count("user_data"), asked + 1);
    // The short limit matters: the place has to come with the data asked for on the return, not
    // with one of the server's later steps, for which the other tests allow 90 seconds.
    journey.WaitFor(
        "the place", [&] { return journey.Text("CompetitionButton/Place") != "#?"; }, 3);
    journey.Reach("CompetitionButton");
    EXPECT_EQ(journey.Text("CompetitionButton/Place"),
              "#" + std::to_string(journey.Data().meta.currentCompetition.competition_position));
}

TEST(Competition, TheFinalStandingsOpenFromThePrizeAndLeadBackToIt) {
    Journey journey;
    journey.device.wallClock.Advance(SecondsToMidnight(journey) + 3600);
    journey.Start();
    // Nearly everything the three fish allow, so that the day ends with a prize.
    Score(journey, 0.9);
    journey.WaitFor(
        "a place", [&] { return journey.Text("CompetitionButton/Place") != "#?"; }, 90);
    journey.Pause(SecondsToMidnight(journey) + 600);
    journey.WaitFor(
        "the result",
        [&] {
            return journey.Data().meta.currentCompetition.competition_position == -1 &&
                   journey.Sees("CompetitionButton/Badge");
        },
        90);
    journey.Tap("CompetitionButton");
    journey.WaitFor("CompetitionResult/FinalStandings");
    journey.RunFor(0.6f);
    journey.Tap("CompetitionResult/FinalStandings");
    journey.Reach("DailyCompetition/Close");
    journey.RunFor(0.5f);
    journey.Picture("competition_final_standings");
    EXPECT_EQ(journey.Text("CompetitionTimer"), "This competition has ended");
    // Opening the standings from the prize must not ask the server again.
    EXPECT_EQ(journey.network.Count("competition_rankings"), 0) << "the result holds them";
    EXPECT_TRUE(journey.Sees("OwnRow"));
    EXPECT_EQ(ExpectPrizesShown(journey), 3) << "the podium wins gold and a booster";

    // Closing the standings brings the prize back.
    CloseCompetition(journey);
    // The prize is still unclaimed after the detour, so its button has to be there again.
    journey.WaitFor("CompetitionResult/ClaimPrize");
    journey.RunFor(0.6f);
    journey.Tap("CompetitionResult/ClaimPrize");
    journey.WaitUntilGone("CompetitionResult", 20);
    // Looking at the standings in between must not lead to a second claim.
    EXPECT_EQ(journey.network.Count("competition_reward_collect"), 1);
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale

namespace brinvale {
namespace {

TEST(Competition, ItsCountdownWritesTheWholeTimeAtItsFirstStep) {
    Journey journey;
    // Minutes before the end of the day, so that the countdown shows its seconds.
    journey.device.wallClock.Advance(SecondsToMidnight(journey) - 240);
    journey.Start();
    journey.Tap("CompetitionButton");
    // Gives an empty text while the timer does not exist yet, so the function can be called before
    // the screen has opened.
    const auto shown = [&journey] {
        const SceneObject* timer = journey.Find("CompetitionTimer");
        return timer ? timer->Get<Text>().GetText() : std::string();
    };
    journey.WaitFor("the countdown", [&] { return !shown().empty(); });
    const std::string filled = shown();
    // Long enough for the countdown's first step, which must write the same text that the screen
    // was filled with. Had it written the time in another form, the comparison would fail.
    journey.RunFor(1.1f);
    EXPECT_EQ(shown(), filled);
    journey.RunFor(1);
    // The next step has to change the text, which shows that the countdown is running and that the
    // match above was not due to a stopped timer.
    EXPECT_NE(shown(), filled);
}

}  // namespace
}  // namespace brinvale
