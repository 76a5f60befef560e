/*
 * Follows two paths around other anglers: opening their profiles from the rankings, the daily
 * competition and a duel, and switching push reminders from the boxes on two pop-ups. The helpers
 * choose a row that can really be tapped and hand back its name, which the tests then look for in
 * the profile. The reminder test compares the tick on the screen with the server's set of
 * switched-off settings, waiting for an idle network before it reads that set.
 */
#include <gmock/gmock.h>

#include "driver/journey.h"
#include "driver/sight.h"
#include "engine/core/scene_object.h"
#include "model/game_data.h"
#include "support/server_tables.h"

namespace brinvale {
namespace {

using testing::HasSubstr;

/// Duels unlocked, and an opponent found at once.
JourneyOptions Duellist(std::set<std::string> switchedOff = {}) {
    // The set is captured by value, because the function is called after this one has returned and
    // its parameter is gone.
    return {.arrange =
                [switchedOff](devserver::Player& player) {
                    player.owned["stars"] = 100;
                    player.switchedOff = switchedOff;
                },
            .serverContent =
                ServerContentWith(BRINVALE_SERVER_CONTENT, "duels", {{"search_wait", "2"}})};
}

void StartPastTheBoostersTutorial(Journey& journey) {
    // The flag is set before Start, so that it is already in the preferences when the game begins.
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
}

/// Taps the first angler's row that the list shows whole, and gives the name on it.
std::string TapARow(Journey& journey) {
    journey.WaitFor("the list", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    // A row counts only if nothing keeps it from being touched and its name is visible; an empty
    // answer from WhyUntouchable means that it can be tapped. Rows that the list cuts off or
    // covers are passed over, since a tap at their centre could land elsewhere.
    for (SceneObject* row : sight::Named(journey.GetEngine(), "RecordRow")) {
        SceneObject* name = row->FindDescendant("Name");
        if (!sight::WhyUntouchable(*row).empty() || !name || !sight::IsVisible(*name)) continue;
        journey.TapAt(sight::CenterOf(*row));
        return sight::TextOf(*name);
    }
    // Fail is relied on not to return, as no name is left to give back.
    journey.Fail("No angler's row in view");
}

/// Opens the profile from the first row in view, and closes it again.
void SeeARowsProfile(Journey& journey) {
    const std::string name = TapARow(journey);
    journey.Reach("PlayerProfile/Close");
    // The username is compared with the name on the tapped row, so a profile that opens for a
    // different angler fails here.
    journey.WaitForText("PlayerProfile/Username", name);
    EXPECT_THAT(journey.Text("PlayerProfile/TitleBar"), HasSubstr("Player Profile"));
    EXPECT_FALSE(journey.Sees("PlayerProfile/ChangeAvatar")) << "another angler's avatar";
    journey.Tap("PlayerProfile/Close");
    journey.WaitUntilGone("PlayerProfile");
}

TEST(OtherAnglers, TheRankingsTheCompetitionAndTheDuelCardOpenTheirProfiles) {
    Journey journey(Duellist());
    StartPastTheBoostersTutorial(journey);
    journey.Tap("RankingButton");
    journey.Reach("Rankings/Close");
    // The same steps as in SeeARowsProfile, written out because the picture has to be taken while
    // the profile is still open.
    const std::string first = TapARow(journey);
    journey.Reach("PlayerProfile/Close");
    journey.WaitForText("PlayerProfile/Username", first);
    EXPECT_THAT(journey.Text("PlayerProfile/TitleBar"), HasSubstr("Player Profile"));
    journey.RunFor(0.5f);
    journey.Picture("player_profile_other");
    journey.Tap("PlayerProfile/Close");
    journey.WaitUntilGone("PlayerProfile");
    journey.Tap("Rankings/Close");
    journey.WaitUntilGone("Rankings");

    journey.Tap("CompetitionButton");
    journey.Reach("DailyCompetition/Close");
    SeeARowsProfile(journey);
    journey.Tap("DailyCompetition/Close");
    journey.WaitUntilGone("DailyCompetition");

    journey.Tap("DuelAndCast/Duel");
    journey.Reach("DuelEntry/Close");
    journey.WaitFor("the premium spin's status", [&] { return journey.network.IsIdle(); });
    journey.Tap("DuelEntry/FreeDuel");
    // The opponent arrives after the tap, so the wait is for a name in the model. The name is
    // copied before the card is tapped and then looked for in the profile.
    journey.WaitFor("the opponent",
                    [&] { return !journey.Data().duels.duelFound.opponent_username.empty(); });
    const std::string opponent = journey.Data().duels.duelFound.opponent_username;
    journey.Tap("OpponentCard/Opponent");
    journey.Reach("PlayerProfile/Close");
    journey.WaitForText("PlayerProfile/Username", opponent);
    // Everyone is online outside normal play.
    EXPECT_THAT(journey.Text("PlayerProfile/Online"), HasSubstr("Online"));
    journey.Picture("player_profile_opponent");
    journey.Tap("PlayerProfile/Close");
    journey.WaitUntilGone("PlayerProfile");
    journey.ExpectCountersMatchServer();
}

bool Ticked(Journey& journey, const std::string& popUp) {
    // Reaching the box first makes a missing tick mean an unticked box, and not a pop-up that is
    // still opening.
    journey.Reach(popUp + "/Reminder");
    return journey.Sees(popUp + "/Reminder/Tick");
}

TEST(OtherAnglers, TheReminderBoxesTurnOnPushAndTheirOwnReminders) {
    // Push as a whole starts off along with both reminders, so a single tap on a box has two
    // settings to turn on.
    Journey journey(Duellist({"push_notifications", "push_gold_machine", "push_duels"}));
    StartPastTheBoostersTutorial(journey);

    journey.Tap("GoldenMachineButton");
    journey.Reach("GoldenMachine/Close");
    EXPECT_FALSE(Ticked(journey, "GoldenMachine")) << "push is off";
    journey.Tap("GoldenMachine/Reminder");
    EXPECT_TRUE(Ticked(journey, "GoldenMachine"));
    journey.Picture("golden_machine_reminder");
    journey.WaitFor("the updates", [&] { return journey.network.IsIdle(); });
    // One tap has removed both the general entry and the golden machine's own from the set, while
    // push_duels stays in it: a box must not turn on the reminders of another pop-up.
    EXPECT_FALSE(journey.Player().switchedOff.contains("push_notifications"));
    EXPECT_FALSE(journey.Player().switchedOff.contains("push_gold_machine"));
    EXPECT_TRUE(journey.Player().switchedOff.contains("push_duels"));
    journey.Tap("GoldenMachine/Close");
    journey.WaitUntilGone("GoldenMachine");

    // Push is on now, so the duels' box stands for its own reminder alone.
    journey.Tap("DuelAndCast/Duel");
    journey.Reach("DuelEntry/Close");
    EXPECT_FALSE(Ticked(journey, "DuelEntry"));
    journey.Tap("DuelEntry/Reminder");
    EXPECT_TRUE(Ticked(journey, "DuelEntry"));
    journey.Picture("duel_entry_reminder");
    // The second tap undoes the first. Only push_duels returns to the switched-off set; general
    // push stays on, though the box could have turned it on.
    journey.Tap("DuelEntry/Reminder");
    EXPECT_FALSE(Ticked(journey, "DuelEntry"));
    journey.WaitFor("the updates", [&] { return journey.network.IsIdle(); });
    EXPECT_TRUE(journey.Player().switchedOff.contains("push_duels"));
    EXPECT_FALSE(journey.Player().switchedOff.contains("push_notifications"));
    journey.Tap("DuelEntry/Close");
    journey.WaitUntilGone("DuelEntry");
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
