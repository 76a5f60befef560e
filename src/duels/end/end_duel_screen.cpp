/*
 * Runs the end of a duel, from the result to the claimed prize and the return to normal play.
 * Opening waits until the player has stopped fishing, then the scores, title and prize appear on a
 * timed sequence. A claim goes to the server, and its response leads either to the spin machine or
 * to a delivery of bucks. The paths end in SpinRewardClaimHasFinished, which clears the duel and
 * reloads the scene. Flags such as opened, waitingForPrize and finished keep repeated signals from
 * running a step twice.
 */
#include "duels/end/end_duel_screen.h"

#include "economy/currency/token_delivery.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/text/number_formater.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duels_data.h"
#include "model/fishing/fishing_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/duels.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;
using Results = EndDuelScreen::DuelEndResults;

constexpr float secondsToReadThePrize = 2;

// The default trigger serves the three losses and the draw; the wins name their own.
struct Wording {
    DictionaryKeys title;
    DictionaryKeys description;
    const char* trigger = "intro2";
};

Wording WordingOf(Results result) {
    switch (result) {
        case Results::normal_win:
            return {duelEnScreen_you_won_the_duel,
                    EndDuelScreen_you_collected_more_Stars_than_oppone, "intro1"};
        case Results::normal_lose:
            return {EndDuelScreen_opponent_won_the_duel,
                    EndDuelScreen_opponent_collected_more_stars_than_y};
        case Results::legendary_win:
            return {EndDuelScreen_a_legendary_win, EndDuelScreen_you_caught_a_and_won_immediately,
                    "intro3"};
        case Results::legendary_lose:
            return {EndDuelScreen_a_legendary_loss,
                    EndDuelScreen_your_opponent_caught_as_first_a_lege};
        case Results::giveup_win:
            return {duelEnScreen_you_won_the_duel, EndDuelScreen_your_opponent_gave_up, "intro1"};
        case Results::giveup_lose:
            return {EndDuelScreen_opponent_won_the_duel, EndDuelScreen_you_gave_up_why};
        // A draw leaves the switch for the return below, which also gives the function a value on
        // every path.
        case Results::draw: break;
    }
    return {EndDuelScreen_a_draw, EndDuelScreen_no_winner_after_the_duel_its_a_draw};
}

}  // namespace

// The end type is tested before the result, and each branch has its own fallback. A "legendary_"
// ending counts as a loss unless the result is "win", while "give_up" counts as a win unless it is
// "lose". So "give_up" with "draw" gives giveup_win. For other end types, a result that is neither
// "lose" nor "draw" is a normal win.
Results EndDuelScreen::ResultOf(std::string_view endType, std::string_view result) {
    if (endType.starts_with("legendary_")) {
        return result == "win" ? Results::legendary_win : Results::legendary_lose;
    }
    if (endType == "give_up") return result == "lose" ? Results::giveup_lose : Results::giveup_win;
    if (result == "lose") return Results::normal_lose;
    if (result == "draw") return Results::draw;
    return Results::normal_win;
}

// Outside a duel the screen just stays hidden. In a duel whose phase is "load_location" the server
// is told that loading is done, unless the async duel has already finished; in that case the
// result opens at once.
void EndDuelScreen::OnStart() {
    config.screenContainer.SetActive(false);
    if (config.data.foundation.fishingGameStatus.Value != FishingGameStatus::Duel) return;
    const SODuelFound& duel = config.data.duels.duelFound;
    if (duel.phase == "load_location" && duel.asyncStatus != AsyncDuelMessage::duel_finished) {
        config.server.DuelLoaded(duel.duel_id);
    }
    if (duel.asyncStatus == AsyncDuelMessage::duel_finished) OpenEndDuelScreen();
}

void EndDuelScreen::MustOpenEndDuelScreen() {
    // Once the result has been opened, or the spin machine has taken over, further requests are
    // ignored.
    if (opened || openedSpinRewardMachine) return;
    Log("SCRIPT TRYING TO OPEN END DUEL SCREEN {}", playerIsFishing);
    if (playerIsFishing) {
        // Only remembered here; PlayerFinishedFishing opens the screen when the catch is over.
        mustOpenEndDuelScreen = true;
    } else {
        OpenEndDuelScreen();
    }
}

void EndDuelScreen::PlayerFinishedFishing() {
    playerIsFishing = false;
    // The exchange clears the request as it reads it, so one postponed opening can't be carried
    // out twice.
    if (std::exchange(mustOpenEndDuelScreen, false) && !opened) OpenEndDuelScreen();
}

void EndDuelScreen::OpenEndDuelScreen() {
    // Set before anything else, so that later requests to open see it and return.
    opened = true;
    const SODuelFound& duel = config.data.duels.duelFound;
    // CloseScreen raises the matching onScreenClosed; the two must stay paired.
    config.data.foundation.onScreenOpened.Raise();
    matchResultType = ResultOf(duel.duel_end_type, duel.your_result);

    const bool won = matchResultType == Results::normal_win ||
                     matchResultType == Results::giveup_win ||
                     matchResultType == Results::legendary_win;
    const bool draw = matchResultType == Results::draw;
    const bool legendary =
        matchResultType == Results::legendary_win || matchResultType == Results::legendary_lose;
    if (won) PlaySfx(SfxKeys::sfx_056_win);
    config.player.shine.SetActive(won);
    // In a draw neither side shines.
    config.opponent.shine.SetActive(!won && !draw);
    const auto frame = [this](std::string_view name) {
        return config.resources.GetSprite("icons/duel_endscreen_" + std::string(name) + "_frame");
    };
    // Frames go by side: the winner's is green and the loser's red, and a draw uses the same frame
    // for both. Legendary endings hide the frames and show a badge instead.
    config.player.starsFrame.SetSprite(frame(draw ? "draw" : won ? "green" : "red"));
    config.opponent.starsFrame.SetSprite(frame(draw ? "draw" : won ? "red" : "green"));
    config.player.starsFrame.Object().SetActive(!legendary);
    config.opponent.starsFrame.Object().SetActive(!legendary);
    config.player.legendaryBadge.SetActive(false);
    config.opponent.legendaryBadge.SetActive(false);
    if (legendary) {
        SceneObject& badge = won ? config.player.legendaryBadge : config.opponent.legendaryBadge;
        // The badge goes to the side that won. The capture refers to the scene object held by
        // config, not to the local name, so it still holds when the delay ends.
        CallAfter(0.5f, [&badge] { badge.SetActive(true); });
    }
    config.player.avatar.SetSprite(config.resources.GetSprite(
        "avatars/avatar" + std::to_string(config.data.account.playerSettings.Avatar)));
    config.opponent.avatar.SetSprite(
        config.resources.GetSprite("avatars/avatar" + duel.opponent_avatar));
    config.player.name.SetText(config.data.account.playerUsername.Value);
    config.opponent.name.SetText(duel.opponent_username);
    // Hidden before the container is shown, so the title and prize can't flash up ahead of their
    // time.
    config.prize.panel.SetActive(false);
    config.prize.claimBtn.object.SetActive(false);
    config.title.Object().SetActive(false);
    config.titleDescription.Object().SetActive(false);
    config.screenContainer.SetActive(true);
    // The scores count for about 2 s; the title joins after 1 s and the prize after 2 s, as the
    // count ends.
    StartRoutine(CountUpScores());
    CallAfter(1, &EndDuelScreen::SetTitlePanelData);
    CallAfter(2, &EndDuelScreen::ShowPrize);
}

// From 0 to the final scores in 2 s, the exact figures at the end.
Routine EndDuelScreen::CountUpScores() {
    const SODuelFound& duel = config.data.duels.duelFound;
    const int player = duel.your_final_score;
    const int opponent = duel.opponent_final_score;
    // Half of the frame time is added, so progress takes 2 s to reach 1 at any frame rate. A final
    // score of 300 reads 150 at progress 0.5. The loop leaves before it shows progress 1, which is
    // why the exact figures are written after it.
    for (float progress = 0; progress < 1; progress += DeltaTime() * 0.5f) {
        config.player.stars.SetText(NumberFormater::Format(static_cast<int>(player * progress)));
        config.opponent.stars.SetText(
            NumberFormater::Format(static_cast<int>(opponent * progress)));
        co_await NextFrame();
    }
    config.player.stars.SetText(NumberFormater::Format(player));
    config.opponent.stars.SetText(NumberFormater::Format(opponent));
}

// Builds the coloured, translated name to put into the description. An empty fish returns early,
// so no "fish_" key without a name is looked up and no empty colour tag is made.
std::string EndDuelScreen::FishArgument(std::string_view fish) const {
    if (fish.empty()) return "";
    const std::string name =
        config.data.foundation.language.GetTranslation("fish_" + std::string(fish));
    return "<color=#FDB92C>" + name + "</color>";
}

void EndDuelScreen::SetTitlePanelData() {
    const auto& language = config.data.foundation.language;
    // Activated before the trigger is set on the title further down.
    config.title.Object().SetActive(true);
    config.titleDescription.Object().SetActive(true);
    config.prize.claimBtn.object.SetActive(true);
    // Follows the claim flag, so showing the panel can't enable a button that has already been
    // used.
    config.prize.claimBtn.button.SetInteractable(!claimHasBeenClicked);
    const Wording wording = WordingOf(matchResultType);
    config.title.SetText(language.GetTranslation(wording.title));
    config.resultTitle.SetTrigger(wording.trigger);
    ShowDescription();
}

// Looks for the legendary fish of the duel's location in the lab catalogue. The result is empty
// while the catalogue lacks that region or lists no legendary fish for it.
std::string EndDuelScreen::LegendaryFishName() const {
    for (const auto& region : config.data.worldmap.fishLabList.list) {
        if (region.region != config.data.duels.duelFound.location) continue;
        for (const LabFish& labFish : region.fishes)
            if (labFish.is_legendary) return labFish.name;
    }
    return "";
}

// A legendary loss names the opponent's last catch, a legendary win the fish from the catalogue.
// The other results pass an empty argument. It can run again at any time, since it rebuilds the
// whole sentence.
void EndDuelScreen::ShowDescription() {
    std::string fish;
    if (matchResultType == Results::legendary_lose) {
        fish = config.data.duels.opponentDuelCatch.lastOpponentCatch.name;
    } else if (matchResultType == Results::legendary_win) {
        fish = LegendaryFishName();
    }
    // An empty legendary name leaves the sentence without a fish, not broken; the catalogue's
    // arrival names it.
    config.titleDescription.SetText(config.data.foundation.language.Format(
        WordingOf(matchResultType).description, FishArgument(fish)));
}

// Rewrites the sentence only when it is already visible. If the catalogue arrives earlier,
// SetTitlePanelData picks the name up itself.
void EndDuelScreen::FishLabResponse() {
    if (opened && config.titleDescription.Object().IsActive()) ShowDescription();
}

// Any prize type other than "spin" is shown as an amount of bucks with the consolation caption.
// The spin case blanks the amount, as a spin has no figure.
void EndDuelScreen::ShowPrize() {
    const SODuelFound& duel = config.data.duels.duelFound;
    const auto& language = config.data.foundation.language;
    config.prize.panel.SetActive(true);
    if (duel.your_prize_type == "spin") {
        config.prize.caption.SetText(
            language.GetTranslation(EndDuelScreen_claim_a_free_duel_spin_for_winning));
        config.prize.amount.SetText("");
        config.prize.icon.SetSprite(config.resources.GetSprite("icons/golden_machine"));
    } else {
        config.prize.caption.SetText(language.GetTranslation(EndDuelScreen_consolation_prize));
        config.prize.amount.SetText(NumberFormater::Format(duel.your_prize_amount));
        config.prize.icon.SetSprite(config.resources.GetSprite("icons/bucks"));
    }
}

void EndDuelScreen::ClaimBtnClicked() {
    // The first click sets the flag and goes on; later ones stop here, so one screen sends at most
    // one claim.
    if (std::exchange(claimHasBeenClicked, true)) return;
    config.prize.claimBtn.button.SetInteractable(false);
    const SODuelFound& duel = config.data.duels.duelFound;
    // A claim needs both a duel id and a known prize type. Without them no request is sent, and
    // the screen ends by itself after 2 s.
    if (!duel.duel_id.empty() && duel.your_prize_type == "bucks") {
        config.server.DuelRewardCollect(duel.duel_id);
    } else if (!duel.duel_id.empty() && duel.your_prize_type == "spin") {
        config.server.DuelRewardSpin(duel.duel_id);
    } else {
        // Nothing to claim: the way back must not be a dead end.
        CallAfter(secondsToReadThePrize, &EndDuelScreen::SpinRewardClaimHasFinished);
        return;
    }
    // Marks a claim as pending; ClaimRewardResponse ignores responses when this isn't set.
    waitingForPrize = true;
}

void EndDuelScreen::ClaimRewardResponse() {
    if (!std::exchange(waitingForPrize, false)) return;
    const SODuelFound& duel = config.data.duels.duelFound;
    if (duel.your_prize_type == "spin") {
        // Set before the screen closes, so that a late request to open the result is refused.
        // Nothing on this path schedules the finish: the duel stays uncleared until
        // SpinRewardClaimHasFinished is called.
        openedSpinRewardMachine = true;
        config.mustOpenSpinRewardsMachine();
        CloseScreen();
        return;
    }
    const int amount = duel.your_prize_amount;
    // With no tokens to fly there would be no delivery to wait for, so the finish is scheduled
    // directly.
    if (amount <= 0) {
        CallAfter(secondsToReadThePrize, &EndDuelScreen::SpinRewardClaimHasFinished);
        return;
    }
    config.tokens.Award(Currencies::FishBuck,
                        config.data.currencies[Currencies::FishBuck].instant.Value,
                        config.prize.icon.Object(), 5);
    // The same flag now stands for the tokens on their way; PrizeArrived clears it.
    waitingForPrize = true;
    config.tokens.onDelivered.Add(*this, [this](Currencies) { PrizeArrived(); });
}

void EndDuelScreen::CloseScreen() {
    config.screenContainer.SetActive(false);
    config.data.foundation.onScreenClosed.Raise();
}

void EndDuelScreen::PrizeArrived() {
    // Only the first delivery counts. Further ones find the flag cleared and don't schedule
    // another finish.
    if (!std::exchange(waitingForPrize, false)) return;
    CallAfter(secondsToReadThePrize, &EndDuelScreen::SpinRewardClaimHasFinished);
}

void EndDuelScreen::SpinRewardClaimHasFinished() {
    // Delayed calls and the spin machine's end may both lead here, but the duel is cleared and the
    // scene reloaded once.
    if (std::exchange(finished, true)) return;
    SODuelFound& duel = config.data.duels.duelFound;
    duel.asyncStatus = AsyncDuelMessage::none;
    config.data.foundation.fishingGameStatus.SetValue(FishingGameStatus::Normal);
    duel.Clear();
    openedSpinRewardMachine = false;
    // The spin path has already closed the screen; the test avoids raising onScreenClosed a second
    // time.
    if (config.screenContainer.IsActive()) CloseScreen();
    // Comes last, so the reloaded scene starts with the duel cleared and the status back to
    // Normal.
    config.reloadScene();
}

}  // namespace brinvale
