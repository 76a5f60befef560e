/*
 * Checks the golden machine's wait, prizes and average payout by moving the clock and, for the
 * extreme prizes, rigging the draw; a repeated spin must return the first reply without paying
 * again.
 */
#include "meta_fixture.h"

namespace brinvale::devserver {
namespace {

TEST_F(NewPlayer, SpinsTheGoldenMachineEveryFourHours) {
    EXPECT_EQ(Ask("user_data")["golden_machine_timer"], 0);
    EXPECT_EQ(Ask("golden_machine_prepare")["skip_ad"], true);
    const int gold = Count("gold");
    const Json first = Ask("golden_machine_spin");
    EXPECT_EQ(first["prize"], 25);
    EXPECT_EQ(first["gold"], gold + 25);
    EXPECT_EQ(first["golden_machine_timer"], 4 * 60 * 60);
    EXPECT_EQ(AskAgainLater(*this, "golden_machine_spin"), first) << "the lost reply, paid once";
    EXPECT_EQ(Count("gold"), gold + 25);
    EXPECT_EQ(Ask("golden_machine_prepare")["skip_ad"], false);
    EXPECT_EQ(Ask("user_data")["golden_machine_timer"], 4 * 60 * 60 - 30);

    // The repeat above already took 30 s of the 14400, so this leaves 11 s, and the next step
    // leaves the 10 s at which a spin is granted.
    now += 4 * 60 * 60 - 30 - 11;
    EXPECT_EQ(Refused("golden_machine_spin"), "machine_not_ready");
    now += 1;
    dice.Rig(Draw::Machine, 0);
    EXPECT_EQ(Ask("golden_machine_spin")["prize"], 1) << "ten seconds early is granted";
    now += 4 * 60 * 60;
    dice.Rig(Draw::Machine, 0.9999);
    EXPECT_EQ(Ask("golden_machine_spin")["prize"], 250);
}

TEST_F(NewPlayer, PaysAboutSevenGoldASpin) {
    Ask("golden_machine_spin");
    const int spins = 2000;
    // Counted after the first spin, whose prize would otherwise enter the average.
    const int before = Count("gold");
    for (int spin = 0; spin < spins; ++spin) {
        now += 4 * 60 * 60;
        Ask("golden_machine_spin");
    }
    EXPECT_NEAR((Count("gold") - before) / static_cast<double>(spins), 7.1, 1.5);
}

}  // namespace
}  // namespace brinvale::devserver
