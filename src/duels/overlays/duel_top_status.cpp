/*
 * Runs the status bar of an active duel: both total scores, the countdown, the give-up button and
 * the message about an opponent's catch. Scores come from the duel data at the start and from
 * catch events afterwards, and a rise is counted up over several updates. The countdown is set
 * from the wall clock against the duel's end time and then lowered by Tick, so StartTimer needs
 * timerDate to be filled in first. The button runs its own countdown from the same end time.
 */
#include "duels/overlays/duel_top_status.h"

#include "duels/overlays/score_look.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/duels/duels_data.h"
#include "server/operations/duels.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

/// Whole seconds to the end, plus one, as both countdowns count.
int SecondsLeft(const WallClock& clock, DateTime end) {
    // The cast drops the fraction before one is added, so 12.4 seconds left counts as 13.
    return static_cast<int>(SecondsUntil(clock, end)) + 1;
}

}  // namespace

void ActiveDuelMainUITopStautsManager::OnCreate() {
    config.timeLeftLabel.SetActive(false);
    duelActive = false;
}

void ActiveDuelMainUITopStautsManager::OnStart() {
    const SODuelFound& duel = config.data.duels.duelFound;
    internalPlayerScore = duel.your_stars_1 + duel.your_stars_2;
    internalOpponentScore = duel.opponent_stars_1 + duel.opponent_stars_2;
    config.playerGeneralScore.SetText(NumberFormater::Format(internalPlayerScore));
    config.opponentGeneralScore.SetText(NumberFormater::Format(internalOpponentScore));
    Recolour();
    // When the screen opens with fishing under way, the timer is requested from here. Otherwise
    // IveBeenNotifiedDuelHasStarted activates the duel and requests it.
    if (duel.phase == "fishing") {
        duelActive = true;
        CallAfter(1, &ActiveDuelMainUITopStautsManager::RequestDuelTimer);
    }
}

void ActiveDuelMainUITopStautsManager::RequestDuelTimer() {
    const SODuelFound& duel = config.data.duels.duelFound;
    // Checked at call time because the request may run a second after it was scheduled, when the
    // duel may be over.
    if (!duelActive || duel.asyncStatus == AsyncDuelMessage::duel_finished ||
        config.data.foundation.fishingGameStatus.Value != FishingGameStatus::Duel) {
        return;
    }
    config.server.DuelTimer(duel.duel_id);
}

void ActiveDuelMainUITopStautsManager::IveBeenNotifiedDuelHasStarted() {
    duelActive = true;
    RequestDuelTimer();
}

void ActiveDuelMainUITopStautsManager::StartTimer() {
    const auto& clock = GetEngine().device.wallClock;
    const DateTime end = config.data.duels.duelFound.timerDate;
    // An end time already reached hides the label and also makes the duel inactive, after which
    // catches no longer change the scores.
    mustTick = SecondsUntil(clock, end) > 0;
    config.timeLeftLabel.SetActive(mustTick);
    if (mustTick) {
        internalRemainingSeconds = SecondsLeft(clock, end);
        ShowTime();
    }
    duelActive = mustTick;
}

void ActiveDuelMainUITopStautsManager::ShowTime() {
    config.duelTimer.SetText(StringsFormater::ToUpper(
        TimeSpanFormater(config.data.foundation.language)
            .DinamicFormatFromSeconds(std::max(0, internalRemainingSeconds))));
}

void ActiveDuelMainUITopStautsManager::Tick() {
    if (!mustTick) return;
    --internalRemainingSeconds;
    // Each call takes off one second. From 12, the first tick shows 11 in silence and the next
    // shows 10 with the sound, which then repeats down to 0.
    if (internalRemainingSeconds <= 10) PlaySfx(SfxKeys::sfx_052_countdown);
    ShowTime();
    if (internalRemainingSeconds <= 0) mustTick = false;
}

float ActiveDuelMainUITopStautsManager::CountUpSeconds(int from, int to) {
    // A tenth of a second per star, at most 1.2 seconds: 5 stars take 0.5, and 12 or more take
    // 1.2.
    return std::clamp(static_cast<float>(std::abs(to - from)) * 0.1f, 0.0f, 1.2f);
}

void ActiveDuelMainUITopStautsManager::SetScore(int& running, Ticking& ticking, Text& text,
                                                int score) {
    if (score > running) {
        // Counting starts from the last target, not from the number on screen: if a rise from 10
        // to 15 is interrupted by 18, the new count runs from 15. Leaving currentTime out resets
        // it to its default.
        ticking = {.animating = true,
                   .oldScore = running,
                   .newScore = score,
                   .duration = CountUpSeconds(running, score)};
    } else {
        ticking.animating = false;
        text.SetText(NumberFormater::Format(score));
    }
    // The running score takes its new value at once, so colours and the lead change before the
    // digits finish counting.
    running = score;
    Recolour();
}

void ActiveDuelMainUITopStautsManager::Advance(Ticking& ticking, Text& text, int running) {
    if (!ticking.animating) return;
    ticking.currentTime += DeltaTime();
    // A zero duration counts as finished, which avoids dividing by zero.
    const float t =
        ticking.duration > 0 ? std::min(ticking.currentTime / ticking.duration, 1.0f) : 1.0f;
    // Halfway from 10 to 15 gives 12.5, shown as 12.
    const int shown = static_cast<int>(static_cast<float>(ticking.oldScore) +
                                       static_cast<float>(ticking.newScore - ticking.oldScore) * t);
    if (shown >= ticking.newScore) {
        text.SetText(NumberFormater::Format(running));
        ticking.animating = false;
        return;
    }
    text.SetText(NumberFormater::Format(shown));
}

void ActiveDuelMainUITopStautsManager::OnUpdate() {
    Advance(playerTicking, config.playerGeneralScore, internalPlayerScore);
    Advance(opponentTicking, config.opponentGeneralScore, internalOpponentScore);
}

void ActiveDuelMainUITopStautsManager::PlayerCaughtFish() {
    if (!duelActive) return;
    const SOPlayerDuelCatch& caught = config.data.duels.playerDuelCatch;
    SetScore(internalPlayerScore, playerTicking, config.playerGeneralScore,
             caught.your_stars_1 + caught.your_stars_2);
}

void ActiveDuelMainUITopStautsManager::OpponentCaughtFish() {
    if (!duelActive) return;
    const SOOpponentDuelCatch& caught = config.data.duels.opponentDuelCatch;
    SetScore(internalOpponentScore, opponentTicking, config.opponentGeneralScore,
             caught.opponent_stars_1 + caught.opponent_stars_2);
}

void ActiveDuelMainUITopStautsManager::Recolour() {
    PaintScore(config.playerScoreBackground, config.playerGeneralScore, internalPlayerScore,
               internalOpponentScore);
    PaintScore(config.opponentScoreBackground, config.opponentGeneralScore, internalOpponentScore,
               internalPlayerScore);
    // A tie is not a lead. Going from 5:5 to 6:5 plays the sound, a further rise to 7:5 does not,
    // and falling level arms it again.
    if (internalPlayerScore <= internalOpponentScore) {
        playerIsWinning = false;
    } else if (!std::exchange(playerIsWinning, true)) {
        PlaySfx(SfxKeys::sfx_054_taking_lead);
    }
}

void ActiveDuelMainUITopStautsManager::StartTimerDelay() {
    // The flag is set only while the duel is active, and repeated calls do nothing until
    // ResumeNormalTimeScale clears it.
    if (!duelActive || std::exchange(hasStartedFishCaughtTimeSlow, true)) return;
    mustTick = false;
    internalRemainingSeconds =
        SecondsLeft(GetEngine().device.wallClock, config.data.duels.duelFound.timerDate);
    ShowTime();
}

void ActiveDuelMainUITopStautsManager::ResumeNormalTimeScale() {
    // Reading the clock again takes in the time that passed while ticking was held.
    if (duelActive) StartTimer();
    hasStartedFishCaughtTimeSlow = false;
}

void ActiveDuelMainUITopStautsManager::AppLoseFocus() {
    // The duel stays active, so a later StartTimer can bring the countdown back.
    mustTick = false;
    config.timeLeftLabel.SetActive(false);
}

// The final scores, coloured still by the running ones.
void ActiveDuelMainUITopStautsManager::TurnOffDuelActiveWhenDuelFinishes() {
    Log("END OF DUELL!!!!!!");
    mustTick = false;
    duelActive = false;
    internalRemainingSeconds = 0;
    ShowTime();
    // A count still running would overwrite the final scores at the next update.
    playerTicking.animating = opponentTicking.animating = false;
    const SODuelFound& duel = config.data.duels.duelFound;
    config.playerGeneralScore.SetText(NumberFormater::Format(duel.your_final_score));
    config.opponentGeneralScore.SetText(NumberFormater::Format(duel.opponent_final_score));
    Recolour();
}

void DuelUI_GiveUpBtn::OnStart() {
    config.button.SetActive(false);
}

void DuelUI_GiveUpBtn::StartChecking() {
    const auto& clock = GetEngine().device.wallClock;
    const DateTime end = config.data.duels.duelFound.timerDate;
    // With no time left, the button stays hidden and no countdown starts.
    if (SecondsUntil(clock, end) <= 0) return;
    internalRemainingSeconds = SecondsLeft(clock, end);
    if (internalRemainingSeconds <= REMAINING_SECS_TO_UNHIDE) {
        BecomeDue();
    } else {
        mustTick = true;
    }
}

void DuelUI_GiveUpBtn::Tick() {
    if (!mustTick) return;
    // BecomeDue clears mustTick, so the threshold is acted on once.
    if (--internalRemainingSeconds <= REMAINING_SECS_TO_UNHIDE) BecomeDue();
}

void DuelUI_GiveUpBtn::BecomeDue() {
    // Records that the button is due, not that it is on screen. If the player is fishing, it waits
    // for CheckIfCanUhideNormaly.
    nowIsVisible = true;
    mustTick = false;
    if (!playerIsFishing) CallAfter(0.5f, &DuelUI_GiveUpBtn::Unhide);
}

void DuelUI_GiveUpBtn::Unhide() {
    // The duel may have finished during the delay or while the player was fishing.
    if (config.data.duels.duelFound.asyncStatus == AsyncDuelMessage::duel_finished) return;
    canGiveUp = true;
    config.button.SetActive(true);
}

void DuelUI_GiveUpBtn::CheckIfCanUhideNormaly() {
    playerIsFishing = false;
    if (nowIsVisible) Unhide();
}

void DuelUI_GiveUpBtn::GiveUp() {
    config.data.foundation.simpleDialogData.SetOptionsDialog(
        duel_give_up_title, duel_give_up_message, [this] { GiveUpDefinitelly(); }, SimpleDialog_YES,
        SimpleDialog_NO);
}

void DuelUI_GiveUpBtn::GiveUpDefinitelly() {
    SODuelFound& duel = config.data.duels.duelFound;
    // Checked after the confirmation, because things can change while the dialog is open. An empty
    // or "0" id sends nothing.
    if (duel.duel_id.empty() || duel.duel_id == "0" || !canGiveUp) return;
    duel.your_result = "lose";
    config.server.DuelGiveUp(duel.duel_id);
    // Stops a second confirmation from sending another request.
    canGiveUp = false;
    config.button.SetActive(false);
}

}  // namespace brinvale

namespace brinvale {

void OpponentCatchMessage::OnStart() {
    config.panel.SetActive(false);
}

void OpponentCatchMessage::OpponentHasCaughtFish() {
    const auto& language = config.data.foundation.language;
    const OpponentCatch& caught = config.data.duels.opponentDuelCatch.lastOpponentCatch;
    if (caught.name.empty()) return;
    const std::string stars =
        language.Format(caught.stars == 1 ? DictionaryKeys::fish_caught_new_stars_one_star_format
                                          : DictionaryKeys::fish_caught_new_stars_format,
                        NumberFormater::Format(caught.stars));
    const std::string text = language.Format(
        DictionaryKeys::mainUI_active_duel_player_caught_fish_format,
        config.data.duels.duelFound.opponent_username,
        language.GetTranslation("fish_" + caught.name), "<color=#f4c028>" + stars + "</color>");
    if (playerIsFishing) {
        // Holds one message only, so a further catch during the same fishing replaces the earlier
        // one.
        waiting = text;
    } else {
        Show(text);
    }
}

void OpponentCatchMessage::PlayerHasFinishedFishing() {
    playerIsFishing = false;
    // Emptying the stored text as it is shown keeps it from appearing again after the next
    // fishing.
    if (!waiting.empty()) Show(std::exchange(waiting, ""));
}

void OpponentCatchMessage::Show(const std::string& text) {
    config.message.SetText(text);
    // Shown already, perhaps shrinking away: it pops in again.
    if (auto* animator = config.panel.Find<Animator>(); animator && config.panel.IsActive())
        animator->SetTrigger("show");
    // Must follow the check above, which would otherwise find the panel active even for a first
    // message.
    config.panel.SetActive(true);
    // The handle covers whichever stage is pending, the wait or the closing animation, so an older
    // message's timer cannot close this one.
    CancelCall(hide);
    hide = CallAfter(shownSeconds, [this] {
        if (auto* animator = config.panel.Find<Animator>()) animator->SetTrigger("hide");
        // The panel stays active for 0.2 seconds more so that the hide animation can be seen.
        hide = CallAfter(0.2f, [this] { config.panel.SetActive(false); });
    });
}

}  // namespace brinvale
