/*
 * Checks the golden machine's cycle: a free spin, a wait of four hours, then a spin paid for by
 * watching an advert. Tests open the machine with OpenMachine, which waits for the server's
 * answer, and SpinWith then taps a spin button, checks the clicking and returns the gold won once
 * the window has closed itself. An advert that is closed early and a slow network are covered as
 * well.
 */
#include <gmock/gmock.h>

#include "driver/journey.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

constexpr double fourHours = 4 * 3600;

void OpenMachine(Journey& journey) {
    journey.Tap("GoldenMachineButton");
    journey.Reach("GoldenMachine/Close");
    journey.WaitFor("the machine's answer", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.3f);
}

// Counts over everything played since the journey started, so callers subtract an earlier count to
// get the clicks of one spin.
int Clicks(const Journey& journey) {
    return static_cast<int>(std::ranges::count_if(
        journey.device.audio.played,
        [](const auto& sound) { return sound.name.find("machine_click") != std::string::npos; }));
}

/// Spins and waits for the window to close by itself.
int SpinWith(Journey& journey, const std::string& button) {
    const int gold = journey.Player().Count("gold");
    const int clicks = Clicks(journey);
    journey.Tap("GoldenMachine/" + button);
    journey.RunFor(1);
    // An item comes in at most six times a second, and each clicks.
    EXPECT_GT(Clicks(journey) - clicks, 2);
    // Six items a second give about six clicks in the second that was run; seven leaves room for
    // one at the edge. At least three are needed to show that the machine is turning.
    EXPECT_LE(Clicks(journey) - clicks, 7);
    journey.Picture("golden_machine_spinning");
    // A tap on Close during the spin must have no effect: the window is still there afterwards and
    // goes by itself.
    journey.Tap("GoldenMachine/Close");
    EXPECT_TRUE(journey.Sees("GoldenMachine"));
    journey.WaitUntilGone("GoldenMachine", 15);
    return journey.Player().Count("gold") - gold;
}

TEST(GoldenMachine, TheFirstSpinIsFreeAndTheNextWaitsFourHoursForTheSandboxAdvert) {
    Journey journey({.sandbox = true});
    journey.Start();
    EXPECT_EQ(journey.Text("GoldenMachineButton"), "Spin now!");
    OpenMachine(journey);
    journey.Picture("golden_machine");
    EXPECT_FALSE(journey.Sees("GoldenMachine/WatchAndSpin"));
    EXPECT_EQ(SpinWith(journey, "JustSpin"), 25);
    EXPECT_EQ(journey.network.Count("golden_machine_spin"), 1);
    journey.ExpectCountersMatchServer();
    // A few seconds of the four hours have passed by now, so the countdown reads 3H 59M.
    EXPECT_THAT(journey.Text("GoldenMachineButton/Countdown"), testing::HasSubstr("3H 59M"));

    journey.Tap("GoldenMachineButton");
    // During the countdown the button must not open the machine.
    journey.RunFor(0.5f);
    EXPECT_FALSE(journey.Sees("GoldenMachine"));

    journey.Pause(fourHours);
    journey.RunFor(2);
    EXPECT_EQ(journey.Text("GoldenMachineButton"), "Spin now!");
    OpenMachine(journey);
    journey.Reach("GoldenMachine/WatchAndSpin");
    journey.Picture("golden_machine_advert");
    journey.Tap("GoldenMachine/WatchAndSpin");
    journey.WaitFor("SandboxAdvert");
    journey.WaitUntilGone("SandboxAdvert", 20);
    journey.WaitUntilGone("GoldenMachine", 15);
    EXPECT_EQ(journey.network.Count("golden_machine_spin"), 2);
    EXPECT_GT(journey.Player().Count("gold"), 75);
    journey.ExpectCountersMatchServer();
}

TEST(GoldenMachine, AnAdvertClosedEarlyClosesTheMachineWithoutASpin) {
    Journey journey({.sandbox = true});
    journey.Start();
    OpenMachine(journey);
    // The free spin has to be used up first, as the advert button is offered for the spin after
    // it.
    SpinWith(journey, "JustSpin");
    journey.Pause(fourHours);
    OpenMachine(journey);
    journey.Tap("GoldenMachine/WatchAndSpin");
    journey.RunFor(1);
    journey.Tap("CloseAdvert");
    journey.WaitUntilGone("GoldenMachine");
    // The one request is the free spin's; the advert that was cut short adds none.
    EXPECT_EQ(journey.network.Count("golden_machine_spin"), 1);
    journey.ExpectCountersMatchServer();
}

TEST(GoldenMachine, ItsButtonsWaitForTheMachinesAnswerOnASlowNetwork) {
    Journey journey;
    journey.Start();
    journey.network.delay = 2;
    journey.Tap("GoldenMachineButton");
    // Half a second is well inside the two-second delay, so the buttons are tested while the
    // answer is still on its way.
    journey.RunFor(0.5f);
    EXPECT_FALSE(journey.CanTap("GoldenMachine/JustSpin"));
    EXPECT_FALSE(journey.CanTap("GoldenMachine/WatchAndSpin"));
    journey.WaitFor("the machine's answer", [&] { return journey.network.IsIdle(); });
    // Restored before the spin, because a two-second delay would outlast the single second in
    // which SpinWith counts clicks.
    journey.network.delay = 0.05;
    journey.RunFor(0.3f);
    EXPECT_EQ(SpinWith(journey, "JustSpin"), 25);
    journey.ExpectCountersMatchServer();
}

}  // namespace
}  // namespace brinvale
