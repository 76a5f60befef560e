/*
 * Runs the main button as a small state machine: Idle starts an attempt, WaitingToCast casts, and
 * WaitingToProceed leaves the catch screen. Each press raises its events, then a delayed call
 * moves to the next step, with a flag to drop repeated presses meanwhile. Which layout shows is
 * chosen apart from the status, from the play status, the player's stars or a setup name. Movement
 * is separate again: callers only state whether the button should be in view, and one routine
 * brings the animation into line with that.
 */
#include "fishing/flow/start_cast_button.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/text.h"
#include "fishing/fishing_place.h"
#include "fishing/flow/start_cast_messages.h"
#include "foundations/dialog/simple_dialog_data.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"
#include "model/fishing/bait.h"

namespace brinvale {

void StartCastButton::PushedButton() {
    // This setup has no attempt to run, so the press goes to duels whatever the status.
    if (internalSetup == StartButtonsSetup::duel_only) return OpenDuels();
    switch (status) {
        case ButtonCastSequence::Idle: return HasUsableBait() ? Start() : OfferBaitList();
        case ButtonCastSequence::WaitingToCast: return Cast();
        case ButtonCastSequence::WaitingToProceed: return Proceed();
    }
}

bool StartCastButton::HasUsableBait() const {
    const Bait& bait = config.reads.selectedBait.bait;
    // In a duel an amount of -1 counts as usable, even without a name. Elsewhere a bait needs a
    // name and at least one left, so -1 or 0 brings up the dialog.
    const bool duelBait =
        config.reads.fishingGameStatusReference.Value() == FishingGameStatus::Duel &&
        bait.amount == -1;
    return duelBait || (!bait.bait_name.empty() && bait.amount > 0);
}

void StartCastButton::OfferBaitList() {
    config.messages.simpleDialogData.SetOkDialog(
        DictionaryKeys::no_bait_selected_dialog_title,
        DictionaryKeys::no_bait_selected_dialog_message,
        [self = Handle(*this)] {
            // The dialog keeps this callback and may be answered after the button is gone, hence
            // the handle in place of a plain pointer.
            if (self) self->OpenBaitList();
        },
        DictionaryKeys::no_bait_selected_dialog_button);
}

void StartCastButton::Start() {
    // Tests and sets the flag in one step. Disabling the buttons is not enough by itself, since a
    // screen that closes enables them again.
    if (std::exchange(startButtonCoolDown, true)) return;
    Log("STARTING CAST BUTTTON PREEEESED!!!");
    config.raises.startCastButtonPressed.Raise();
    Slide(false);
    EnableButtons(false);
    // The delay gives the button time to slide away before its layout and label change.
    CallAfter(0.4f, &StartCastButton::UpdateToCast);
}

void StartCastButton::UpdateToCast() {
    UseSingleButton(true);
    SetLabel(DictionaryKeys::mainUI_cast_btn);
    startButtonCoolDown = false;
    status = ButtonCastSequence::WaitingToCast;
    EnableButtons(true);
    Slide(true);
}

void StartCastButton::Cast() {
    if (std::exchange(castButtonCullDown, true)) return;
    config.raises.castButtonPressed.Raise();
    EnableButtons(false);
    CallAfter(0.5f, &StartCastButton::HideAfterCast);
}

void StartCastButton::HideAfterCast() {
    Slide(false);
    // Changes half a second after the press; until then the flag set in Cast drops further
    // presses, and it clears a second later.
    status = ButtonCastSequence::WaitingToProceed;
    CallAfter(1, &StartCastButton::DelayedEnableButton);
}

void StartCastButton::DelayedEnableButton() {
    // The button is still out of view here. It is made ready now because ShowProceedButton only
    // sets the label and slides it in.
    EnableButtons(true);
    castButtonCullDown = false;
}

void StartCastButton::ShowProceedButton() {
    SetLabel(DictionaryKeys::mainUI_proceed_btn);
    Slide(true);
}

void StartCastButton::Proceed() {
    if (std::exchange(proceedButtonCullDown, true)) return;
    Log("On POCEED BUTTOn PRESSED EVENT LAUNCHED BY BUTTON");
    config.raises.playerHasFinishedFishing.Raise();
    config.raises.onProceedButtonPressed.Raise();
    Slide(false);
    CallAfter(1, &StartCastButton::ProceedButtonDelayed);
}

void StartCastButton::ProceedButtonDelayed() {
    proceedButtonCullDown = false;
    Log("Time scale is {}", GetEngine().clock.TimeScale());
}

void StartCastButton::UnhideWhenWeKnowTheBiteResults() {
    const FishingGameStatus play = config.reads.fishingGameStatusReference;
    const std::optional<FishingDuel> duel = config.reads.place.duel();
    const bool duelGoesOn = duel && duel->goesOn;
    // Normal play always passes. In a duel the button returns only while the duel goes on: if the
    // last catch finished it, `goesOn` is false and nothing is raised.
    if (play != FishingGameStatus::Normal && !duelGoesOn) return;
    SetLabel(DictionaryKeys::mainUI_start_btn);
    config.raises.showMainUIButtonsNowEvent.Raise();
}

void StartCastButton::DelayedUIAnimationsUnhide() {
    // Chosen afresh after each attempt, as the catch may have taken the player past the stars
    // needed for duels.
    SetButtonsSetup();
    EnableButtons(false);
    Slide(true);
    CallAfter(0.3f, &StartCastButton::EnableButton);
}

void StartCastButton::EnableButton() {
    EnableButtons(true);
    // Only now does a press mean Start again; up to this point the status is still the one the
    // last attempt left.
    status = ButtonCastSequence::Idle;
}

void StartCastButton::DisableWhenScreensOpen() {
    coveredByScreen = true;
    EnableButtons(false);
    // Passes on the wish already held, so that closing the screen can restore it. The call is
    // there to make the routine look at `coveredByScreen` again.
    Slide(offered);
}

void StartCastButton::EnableWHenScreenClose() {
    coveredByScreen = false;
    EnableButtons(true);
    Slide(offered);
}

void StartCastButton::OpenDuels() {
    if (duelsAreUnlocked) return config.raises.onOpenDuelsPopUpEvent.Raise();
    config.messages.castMessages.Show(config.messages.languageDefinition.GetTranslation(
        DictionaryKeys::mainUI_collect_100_stars_to_unlock_duels));
}

void StartCastButton::SetButtonsSetup() {
    if (config.reads.fishingGameStatusReference.Value() == FishingGameStatus::Duel)
        ShowSingle(StartButtonsSetup::cast_only, DictionaryKeys::mainUI_start_btn);
    else
        GroupBConfiguration();
}

void StartCastButton::SetButtonsSetup(std::string_view fishingGameType) {
    if (fishingGameType.empty()) Log("This should be a really really strange case");

    // An empty name is treated as `duel_unlocked`. A name that matches none of these leaves the
    // present setup as it is.
    if (fishingGameType.empty() || fishingGameType == "duel_unlocked")
        ShowPair(StartButtonsSetup::duel_unlocked, true, config.reads.place.freeDuels() >= 1);
    else if (fishingGameType == "duel_locked")
        GroupBConfiguration();
    else if (fishingGameType == "duel_only")
        ShowSingle(StartButtonsSetup::duel_only, DictionaryKeys::mainUI_playDuel_btn);
    else if (fishingGameType == "cast_only")
        ShowSingle(StartButtonsSetup::cast_only, DictionaryKeys::mainUI_start_btn);
}

void StartCastButton::GroupBConfiguration() {
    // The limit is inclusive: 99 stars show the lock, 100 open duels. The setup is called
    // `duel_locked` in both cases, so `duelsAreUnlocked` is what OpenDuels must ask.
    const bool unlocked = config.reads.playerStars.Value() >= STARTS_TO_UNLOCKED_DUELS;
    ShowPair(StartButtonsSetup::duel_locked, unlocked, unlocked);
}

void StartCastButton::ShowPair(StartButtonsSetup setup, bool unlocked, bool shines) {
    internalSetup = setup;
    duelsAreUnlocked = unlocked;
    UseSingleButton(false);
    config.pair.lock_Image_GO.SetActive(!unlocked);
    // Stopped before a new one starts, or each return to rest would add another shine loop.
    shineRoutine.Stop();
    if (shines)
        shineRoutine = StartRoutine(DuelButtonShineAnim());
    else
        config.pair.duelButtonShiny.Stop();
}

void StartCastButton::ShowSingle(StartButtonsSetup setup, DictionaryKeys label) {
    internalSetup = setup;
    duelsAreUnlocked = setup == StartButtonsSetup::duel_only;
    UseSingleButton(true);
    SetLabel(label);
}

void StartCastButton::UseSingleButton(bool single) {
    config.single.justCastButton.Object().SetActive(single);
    config.pair.duelAndCastButtons.SetActive(!single);
}

void StartCastButton::SetLabel(DictionaryKeys label) {
    config.single.thisButtonText.SetText(config.messages.languageDefinition.GetTranslation(label));
}

void StartCastButton::EnableButtons(bool enabled) {
    // All three are set, the hidden ones too, so a change of layout never shows a button in the
    // wrong state.
    config.single.justCastButton.SetEnabled(enabled);
    config.pair.duelCast_DuelButton.SetEnabled(enabled);
    config.pair.duelCast_CastButton.SetEnabled(enabled);
}

Routine StartCastButton::DuelButtonShineAnim() {
    for (;;) {
        config.pair.duelButtonShiny.Play();
        co_await Seconds(Random().Range(MIN_RANDOM_SHINE, MAX_RANDOM_SHINE));
    }
}

void StartCastButton::Slide(bool intoView) {
    // A routine already running picks up the new wish when its current slide ends, so a second one
    // is not started.
    offered = intoView;
    if (!slideRoutine.IsRunning()) slideRoutine = StartRoutine(SlideUntilSettled());
}

// A slide that is asked for while the opposite one runs would be dropped, and one long frame could
// then lose the button for good. So each waits its turn.
Routine StartCastButton::SlideUntilSettled() {
    UIAnimations& slides = config.myAnimations;
    // Loops while the button is hidden but wanted, or shown but not wanted. With `offered` true
    // and a screen open, a visible button gives false == false and hides; then true == false ends
    // the loop. The wish is read again on each pass, so the last one asked for wins.
    while (slides.IsHidden() == (offered && !coveredByScreen)) {
        const bool wasHidden = slides.IsHidden();
        wasHidden ? slides.Unhide() : slides.Hide();
        while (slides.IsHidden() == wasHidden) co_await NextFrame();
    }
}

}  // namespace brinvale
