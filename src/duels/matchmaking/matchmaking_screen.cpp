/*
 * Drives the matchmaking screen along two paths. In a live duel, events and delayed calls lead
 * from step to step and MoveTo slides the panels; at start and after a return from the background,
 * CheckCurrentAppStatus reads the stored duel and SetState builds the screen at once with PlaceAt.
 * Both paths share currentState, loadingScene and the pop-up's activity, which the handlers test
 * so that a late or repeated event is dropped. The seconds left stand in duelFound.timer, which
 * Tick lowers and the timed steps copy into the visible countdown.
 */
#include "duels/matchmaking/matchmaking_screen.h"

#include "duels/matchmaking/matchmaking_bait_purchase.h"
#include "duels/matchmaking/matchmaking_fish_choice.h"
#include "duels/matchmaking/matchmaking_location.h"
#include "duels/matchmaking/matchmaking_search.h"
#include "duels/matchmaking/matchmaking_timer.h"
#include "economy/currency/confirmation_text.h"
#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/ui/canvas_group.h"
#include "foundations/foundation_data.h"
#include "model/account/account_data.h"
#include "model/duels/duels_data.h"
#include "model/fishing/fishing_data.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

constexpr std::string_view selectedBaitKey = "PlayerSelectedBait";
constexpr float closingFadeSpeed = 3;
constexpr float cancelDelay = 0.1f;
constexpr float restoredCancelDelay = 0.4f;
constexpr float restoredCountdownDelay = 0.3f;

}  // namespace

// The ticking call is set up once and does nothing until mustTick is set. The check then rebuilds
// the screen when a search or duel was already under way.
void MatchmakingScreen::OnStart() {
    CallEvery(1, 1, [this] { Tick(); });
    CheckCurrentAppStatus();
}

void MatchmakingScreen::SetStatus(FishingGameStatus status) {
    config.data.foundation.fishingGameStatus.SetValue(status);
}

// Both separator lines go along with any move, so an empty list moves the lines alone. A panel
// must be active before it is passed here, as an inactive one stays where it is.
void MatchmakingScreen::MoveTo(MatchMakingState state,
                               std::initializer_list<MatchmakingPanel*> panels) {
    for (MatchmakingPanel* panel : panels) panel->TransitionToState(state);
    config.motion.topLine.TransitionToState(state);
    config.motion.bottomLine.TransitionToState(state);
}

// The counterpart of MoveTo for a rebuilt screen: the same panels and lines, without the slide.
void MatchmakingScreen::PlaceAt(MatchMakingState state,
                                std::initializer_list<MatchmakingPanel*> panels) {
    for (MatchmakingPanel* panel : panels) panel->SetStatePosition(state);
    config.motion.topLine.SetStatePosition(state);
    config.motion.bottomLine.SetStatePosition(state);
}

// Shared by a fresh opening and a rebuild. The screen's own panel is built with no places, so
// whichever state is passed puts it back where it was made; that is why SetState may call this
// before it sets currentState.
void MatchmakingScreen::OpeningSteps() {
    // Stops a closing fade.
    config.motion.screen.SetStatePosition(currentState);
    config.data.foundation.onScreenOpened.Raise();
    config.confirmation.Initialize();
    // Closing leaves the group faded out and deaf to touches, so both are restored here.
    config.generalCanvasGroup.SetAlpha(1);
    config.generalCanvasGroup.SetBlocksTouches(true);
    config.data.foundation.onPopUpOpened.Raise();
}

// Clears what an earlier state left, so that the caller then activates just what its state shows.
// The separator lines are not in the list; MoveTo, PlaceAt and HideLine deal with them.
void MatchmakingScreen::HidePanels() {
    const MatchmakingMotion& motion = config.motion;
    for (MatchmakingPanel* panel :
         {&motion.cards, &motion.location, &motion.fishes, &motion.baits, &motion.remainingSeconds,
          &motion.cancelBtn, &motion.imReadyBtn}) {
        panel->Object().SetActive(false);
    }
}

// Activates first, since an inactive panel would not slide.
void MatchmakingScreen::CountdownIn(MatchMakingState state) {
    config.motion.remainingSeconds.Object().SetActive(true);
    config.motion.remainingSeconds.SlideIn(state, MatchmakingPanel::fromTheRight,
                                           restoredCountdownDelay);
}

void MatchmakingScreen::ShowMatchmakingScreen() {
    config.popUp.SetActive(true);
    currentState = MatchMakingState::SearchingOpponent;
    Prefs().SetString(selectedBaitKey, config.data.fishing.playerSelectedBait.bait.bait_name);
    Prefs().Save();

    // Flags left from an earlier duel would block this one: a found opponent makes CloseScreen
    // return, a pending cancel makes the cancel button do nothing, and loadingScene stops both the
    // bait step and the load.
    config.search.ForgetOpponent();
    config.search.CancelEnded();
    loadingScene = false;
    SetStatus(FishingGameStatus::Matchmaking);
    config.data.duels.onFishingGameStatusHasBeenUpdated.Raise();
    OpeningSteps();
    HidePanels();

    config.search.OpenCards();
    config.search.ShowSearching(cancelDelay);
    // The cards jump to their searching place while the lines slide to theirs, hence the empty
    // list below.
    config.motion.cards.SetStatePosition(MatchMakingState::SearchingOpponent);
    MoveTo(MatchMakingState::SearchingOpponent, {});
}

// A cancel that the server answers after the match changes nothing.
void MatchmakingScreen::CloseScreen() {
    if (config.search.OpponentHasBeenFound() || !config.popUp.IsActive()) return;
    SODuelFound& duel = config.data.duels.duelFound;
    // Left at search_active, the next CheckCurrentAppStatus would open the search again.
    if (duel.asyncStatus == AsyncDuelMessage::search_active)
        duel.asyncStatus = AsyncDuelMessage::none;
    SetStatus(FishingGameStatus::Normal);
    config.data.duels.onFishingGameStatusHasBeenUpdated.Raise();
    config.data.foundation.onPopUpClosed.Raise();
    config.data.foundation.onScreenClosed.Raise();
    // The pop-up stays active until the fade ends, so touches are turned off at once.
    config.generalCanvasGroup.SetBlocksTouches(false);
    config.motion.screen.FadeTo(0, closingFadeSpeed, true);
    config.search.CancelEnded();
}

// The opening comes first because it clears the opponent flag that OpponentFound sets. From here
// duelFound.timer runs, also during the animations. With 30 seconds at the start and a roulette
// that ends 4 seconds after it begins, the fish choice opens after 2 + 4 + 1 = 7 seconds, and its
// countdown starts near 23.
void MatchmakingScreen::OnDuelFound() {
    if (!config.popUp.IsActive()) ShowMatchmakingScreen();
    mustTick = true;
    currentState = MatchMakingState::LocationSelect;
    config.search.OpponentFound();
    config.fishChoice.ForgetChoices();
    CallAfter(1, [this] { config.search.DisplayOpponentsData(); });
    CallAfter(2, &MatchmakingScreen::ShowLocationSelect);
}

void MatchmakingScreen::ShowLocationSelect() {
    config.location.StartDefiningLocationAnimation();
    MoveTo(MatchMakingState::LocationSelect, {&config.motion.cards});
}

void MatchmakingScreen::LocationAnimationSelectHasFinished() {
    // The roulette can end after the duel has moved on, for instance once the opponent's choice
    // has set BuyBait; the fish step is then not opened.
    if (currentState != MatchMakingState::LocationSelect) return;
    config.location.ShowSelectedLocationInfo();
    CallAfter(1, &MatchmakingScreen::ShowFishSelect);
}

void MatchmakingScreen::ShowFishSelect() {
    const MatchmakingMotion& motion = config.motion;
    motion.remainingSeconds.Object().SetActive(true);
    // Brought in by its own slide and so left out of MoveTo below, which would stop that slide.
    motion.remainingSeconds.SlideIn(MatchMakingState::ChooseFish, MatchmakingPanel::fromTheRight);
    config.fishChoice.DisplayFishSelection();
    config.timer.SetTimeLeftAndStart(config.data.duels.duelFound.timer);
    config.timer.SetDescription(matchmaking_remaining_timer_to_choose_duel_fish);
    MoveTo(MatchMakingState::ChooseFish, {&motion.cards, &motion.location});
}

// Whoever chooses last opens the baits: if the opponent's fish is known already, this goes on at
// once, otherwise OpponentHasSelectedFish does so later.
void MatchmakingScreen::PlayerHasSelectedFish() {
    if (!config.popUp.IsActive()) return;
    config.fishChoice.PlayerHasSelectedFish();
    if (config.fishChoice.OpponentsFishKnown()) DisplayOpponentSelectedFish();
}

void MatchmakingScreen::OpponentHasSelectedFish() {
    // An ordered test, because currentState is still LocationSelect during a live fish choice and
    // is ChooseFish after a rebuild. A repeated event finds BuyBait and returns.
    if (!config.popUp.IsActive() || currentState > MatchMakingState::ChooseFish) return;
    currentState = MatchMakingState::BuyBait;
    config.fishChoice.OpponentHasSelectedFish();
    DisplayOpponentSelectedFish();
}

void MatchmakingScreen::DisplayOpponentSelectedFish() {
    config.fishChoice.DisplayOpponentsSelectedFish();
    config.timer.JustSetTimeLeft(config.data.duels.duelFound.timer);
    // Leaves the opponent's choice in view for half a second before the baits come.
    CallAfter(0.5f, &MatchmakingScreen::ShowBaitSelect);
}

void MatchmakingScreen::ShowBaitSelect() {
    // The load may begin during that half second, and the baits must not come up over it.
    if (loadingScene) return;
    const MatchmakingMotion& motion = config.motion;
    config.baitPurchase.ShowBaitSelect();
    config.location.FadeOut();
    MoveTo(MatchMakingState::BuyBait, {&motion.cards, &motion.fishes, &motion.remainingSeconds});
}

// Reached from the phase event, from SetState and from CheckCurrentAppStatus, so loadingScene lets
// the scene load once. A new search clears it.
void MatchmakingScreen::OnStartLoadingDuelLocation() {
    if (loadingScene) return;
    loadingScene = true;
    config.data.account.onClosePlayerProfilePopUp.Raise();
    currentState = MatchMakingState::LoadLocation;
    config.timer.StopTimer();
    SetStatus(FishingGameStatus::Duel);
    config.loadDuelScene();
}

void MatchmakingScreen::Tick() {
    if (!mustTick) return;
    int& timer = config.data.duels.duelFound.timer;
    // Stops at zero, so a step that opens late copies 0 and not a negative time.
    timer = std::max(0, timer - 1);
}

// Builds a state from nothing but the stored duel data. The shared opening and HidePanels run
// first, then the case activates and places its own panels.
void MatchmakingScreen::SetState(MatchMakingState state) {
    const SODuelFound& duel = config.data.duels.duelFound;
    config.popUp.SetActive(true);
    // The top bar takes its form for the status.
    config.data.duels.onFishingGameStatusHasBeenUpdated.Raise();
    OpeningSteps();
    HidePanels();
    currentState = state;
    const MatchmakingMotion& motion = config.motion;
    config.search.OpenCards();
    switch (state) {
        case MatchMakingState::SearchingOpponent:
            config.search.ShowSearching(restoredCancelDelay);
            PlaceAt(state, {&motion.cards});
            break;
        case MatchMakingState::LocationSelect: break;
        case MatchMakingState::ChooseFish:
            mustTick = true;
            config.search.ShowOpponent();
            config.location.Restore();
            CountdownIn(state);
            motion.fishes.Object().SetActive(true);
            PlaceAt(state, {&motion.cards, &motion.location, &motion.fishes});
            config.fishChoice.FillFishChoice();
            config.timer.JustSetTimeLeft(duel.timer);
            config.timer.SetDescription(matchmaking_remaining_timer_to_choose_duel_fish);
            // A choice stored earlier is replayed as if its event had just come, which also opens
            // the baits if the opponent has chosen too.
            if (config.fishChoice.SelectStoredChoice()) PlayerHasSelectedFish();
            break;
        case MatchMakingState::BuyBait:
        case MatchMakingState::LoadLocation:
            mustTick = true;
            // A load passes through the bait layout first; OnStartLoadingDuelLocation then sets
            // LoadLocation itself.
            currentState = MatchMakingState::BuyBait;
            config.search.ShowOpponent();
            CountdownIn(MatchMakingState::BuyBait);
            config.timer.JustSetTimeLeft(duel.timer);
            config.fishChoice.DisplaySelectedFishes();
            config.baitPurchase.Restore();
            PlaceAt(MatchMakingState::BuyBait, {&motion.cards, &motion.fishes});
            if (state == MatchMakingState::LoadLocation) OnStartLoadingDuelLocation();
            break;
    }
}

// Picks the state from the search status, the game status and the phase. For example, duel_active
// with Matchmaking and "buy_bait" rebuilds the baits, while "fishing" with Matchmaking or Duel
// goes straight to the load. Any other mix leaves the screen as it is.
void MatchmakingScreen::CheckCurrentAppStatus() {
    const SODuelFound& duel = config.data.duels.duelFound;
    const FishingGameStatus status = config.data.foundation.fishingGameStatus.Value;
    if (duel.asyncStatus == AsyncDuelMessage::search_active && status != FishingGameStatus::Duel) {
        return SetState(MatchMakingState::SearchingOpponent);
    }
    if (duel.asyncStatus != AsyncDuelMessage::duel_active) return;
    if (status == FishingGameStatus::Matchmaking && duel.phase == "choose_fish")
        return SetState(MatchMakingState::ChooseFish);
    if (status == FishingGameStatus::Matchmaking && duel.phase == "buy_bait")
        return SetState(MatchMakingState::BuyBait);
    if (status != FishingGameStatus::Normal &&
        (duel.phase == "load_location" || duel.phase == "fishing")) {
        OnStartLoadingDuelLocation();
    }
}

void MatchmakingScreen::OnApplicationLosedFocus() {
    // A plain search goes on undisturbed; only a duel past that point is taken down and rebuilt.
    if (!config.popUp.IsActive() || currentState <= MatchMakingState::SearchingOpponent) return;
    // Drops pending steps, such as the delayed fish choice, that would otherwise fire on a rebuilt
    // screen. The tick goes with them and is set up again.
    StopAllRoutines();
    CancelAllCalls();
    CallEvery(1, 1, [this] { Tick(); });
    HidePanels();
    config.motion.topLine.HideLine();
    config.motion.bottomLine.HideLine();
    mustTick = false;
    mustCallServerOAuth = true;
    // Until the rebuild, this makes a late roulette end or opponent's choice fall through its
    // handler's test.
    currentState = MatchMakingState::BuyBait;
}

void MatchmakingScreen::OnApplicationHasRegainedFocus() {
    // One sign-in for each loss of focus, and none while an answer is still awaited.
    if (!mustCallServerOAuth || waitingForServerResponse) return;
    waitingForServerResponse = true;
    mustTick = true;
    mustCallServerOAuth = false;
    config.signIn();
}

void MatchmakingScreen::StatusHasBeenReceibed() {
    // User data may arrive for other reasons; just the answer to this screen's own sign-in
    // rebuilds it.
    if (!waitingForServerResponse) return;
    waitingForServerResponse = false;
    CheckCurrentAppStatus();
    // The duel ended, or the search was lost, while the game was away.
    if (config.data.foundation.fishingGameStatus.Value == FishingGameStatus::Normal &&
        config.data.duels.duelFound.asyncStatus != AsyncDuelMessage::search_active) {
        // CloseScreen refuses to close while an opponent counts as found, so the flag goes first.
        config.search.ForgetOpponent();
        CloseScreen();
    }
}

}  // namespace brinvale
