/*
 * Drives the main button through whole attempts by tapping it and by raising the session events
 * that end a cast. The events that the button raises are recorded by short names in the order
 * heard, so one list comparison checks what happened, how often and in what sequence. Waits
 * between steps give the buttons time to slide in and out. Data that shapes the layout, such as a
 * duel or the star count, is set before the stage is built or followed by a new layout call.
 */
#include "attempt_stage.h"
#include "engine/ui/shine_effect.h"
#include "fishing/flow/start_cast_button.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MainButtonTest : testing::Test, AttemptStage {
    MainButtonTest() {
        Record(session.startCastButtonPressed, "start");
        Record(session.castButtonPressed, "cast");
        Record(session.playerHasFinishedFishing, "finished");
        Record(data.fishing.onProceedButtonPressed, "proceed");
        Record(session.showMainUIButtonsNowEvent, "rest");
        Record(session.onNoBaitSellectedOpenBaitScreenButtonPressed, "baits");
        Record(data.duels.onOpenDuelsPopUpEvent, "duels");
    }

    // Leaves the attempt cast and waiting for its outcome. The pause after the first tap lets the
    // cast button arrive, since a tap needs it on show. In a duel the start step sits on the main
    // button itself, so its name can be passed in.
    void StartAndCast(std::string_view startButton = "Start") {
        TapOn(startButton);
        RunFor(0.8f);
        TapOn("MainButton");
        RunFor(2);
    }
};

TEST_F(MainButtonTest, IsStartCastAndProceedInTurnAndTakesEachStepOnce) {
    Build();
    TapOn("Start");
    // Calls the handler directly, as a second press during the slide would. It must be ignored, or
    // "start" would be heard twice at the end.
    button->PushedButton();
    RunFor(0.8f);
    EXPECT_EQ(TextOf("MainButton"), "mainUI_cast_btn");

    TapOn("MainButton");
    button->PushedButton();
    RunFor(2);
    EXPECT_FALSE(Shows("MainButton"));

    session.showProceedBtnAfterFlyingCurrencies.Raise();
    RunFor(0.4f);
    EXPECT_EQ(TextOf("MainButton"), "mainUI_proceed_btn");
    TapOn("MainButton");
    button->PushedButton();
    RunFor(1.2f);
    TapOn("Start");
    EXPECT_THAT(heard, ElementsAre("start", "cast", "finished", "proceed", "rest", "start"));
}

TEST_F(MainButtonTest, ComesBackAfterNoBiteAndAfterAnEscape) {
    Build();
    // The second round can start only if the first one really returned the button to idle, so the
    // loop also checks that an attempt leaves nothing behind.
    for (const GameEvent* outcome : {&session.noBiteEvent, &session.fishScapedEvent}) {
        StartAndCast();
        outcome->Raise();
        RunFor(1.2f);
        EXPECT_TRUE(Shows("Start"));
        EXPECT_EQ(button->Status(), ButtonCastSequence::Idle);
    }
    EXPECT_EQ(casts.size(), 2u);
}

TEST_F(MainButtonTest, IsNotLostWhenLongFramesCrowdItsSlides) {
    Build();
    TapOn("Start");
    // Two frames of this length swallow much of the slide-out and slide-in, so their steps fall
    // together in few updates.
    RunFrame(0.2f);
    RunFrame(0.33f);
    RunFor(1);
    EXPECT_TRUE(Shows("MainButton"));
}

TEST_F(MainButtonTest, AScreenClosingInMidAttemptLeavesTheAttemptWhereItWas) {
    Build();
    const auto visitScreen = [this] {
        data.foundation.onScreenOpened.Raise();
        RunFor(0.5f);
        EXPECT_FALSE(Shows("MainButtons"));
        data.foundation.onScreenClosed.Raise();
        RunFor(0.5f);
    };
    // A visit before the attempt brings the buttons back, as the start that follows needs them.
    // The same visit after the cast must not, because the fish has yet to answer.
    visitScreen();
    StartAndCast();
    visitScreen();
    EXPECT_FALSE(Shows("MainButtons"));
    EXPECT_EQ(button->Status(), ButtonCastSequence::WaitingToProceed);
}

TEST_F(MainButtonTest, WithoutUsableBaitOffersTheBaitList) {
    Build();
    SimpleDialogData& dialog = data.foundation.simpleDialogData;
    // Counts of 0 and -1 are both refused outside a duel, even for a named bait.
    for (const Bait& bait : {Bait{"bait_grunt", 0}, Bait{"", 3}, Bait{"bait_grunt", -1}}) {
        data.fishing.playerSelectedBait.bait = bait;
        TapOn("Start");
        EXPECT_EQ(dialog.title, DictionaryKeys::no_bait_selected_dialog_title);
        // Takes the delegate out before running it, so each round depends on its own tap having
        // set a new one.
        std::exchange(dialog.greenButtonDelegate, {})();
    }
    // No "start" appears, so a refused bait does not begin an attempt.
    EXPECT_THAT(heard, ElementsAre("baits", "baits", "baits"));
}

TEST_F(MainButtonTest, InADuelCastsWithUncountedBaitAndStaysAwayOnceItHasFinished) {
    data.foundation.fishingGameStatus.Value = FishingGameStatus::Duel;
    data.duels.duelFound.duel_id = "d7";
    // The count of -1 that is refused in ordinary fishing is accepted in a duel.
    data.fishing.playerSelectedBait.bait = {"", -1};
    Build();
    EXPECT_FALSE(Shows("Duel"));
    EXPECT_EQ(TextOf("MainButton"), "mainUI_start_btn");

    StartAndCast("MainButton");
    EXPECT_EQ(casts.at(0).duelId, "d7");
    data.duels.duelFound.asyncStatus = AsyncDuelMessage::duel_finished;
    session.noBiteEvent.Raise();
    RunFor(2);
    // Neither "rest" nor "finished" follows the missed bite: a finished duel offers no further
    // attempt.
    EXPECT_THAT(heard, ElementsAre("start", "cast"));
}

TEST_F(MainButtonTest, DuelsOpenAtAHundredStars) {
    data.currencies.playerStars.Value = 99;
    Build();
    TapOn("Duel");
    EXPECT_TRUE(Shows("DuelLock"));
    EXPECT_TRUE(Shows("DuelHint"));
    // Below the threshold the tap shows a hint and raises nothing.
    EXPECT_THAT(heard, IsEmpty());

    data.currencies.playerStars.Value = 100;
    // Lays the buttons out again with the new star count, which removes the lock.
    button->SetButtonsSetup();
    TapOn("Duel");
    EXPECT_FALSE(Shows("DuelLock"));
    EXPECT_THAT(heard, ElementsAre("duels"));

    const auto& shine = Named("Duel").Get<ShineEffect>();
    RunFor(2);
    EXPECT_FALSE(shine.IsPlaying());
    // The shine comes after a delay: not yet at 2 seconds, but at some point in the next 4.1.
    EXPECT_TRUE(RunUntil([&] { return shine.IsPlaying(); }, 4.1f));
}

TEST_F(MainButtonTest, LayoutsByName) {
    Build();
    button->SetButtonsSetup("");
    EXPECT_FALSE(Shows("DuelLock"));
    EXPECT_FALSE(Named("Duel").Get<ShineEffect>().IsPlaying()) << "no free duel is left";

    button->SetButtonsSetup("duel_only");
    // An unknown name leaves the layout as it was, so the main button still opens duels on the
    // next tap.
    button->SetButtonsSetup("unheard_of");
    TapOn("MainButton");
    button->SetButtonsSetup("cast_only");
    TapOn("MainButton");
    EXPECT_THAT(heard, ElementsAre("duels", "start"));
}

}  // namespace
}  // namespace brinvale
