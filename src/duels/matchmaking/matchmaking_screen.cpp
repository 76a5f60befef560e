#include "duels/matchmaking/matchmaking_screen.h"

#include "duels/matchmaking/location_roulette.h"
#include "duels/matchmaking/matchmaking_timer.h"
#include "economy/currency/confirmation_text.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/text/number_formater.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duels_data.h"
#include "model/fishing/fishing_data.h"
#include "model/shop/shop_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/duels.h"
#include "server/operations/shop.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

constexpr std::string_view selectedBaitKey = "PlayerSelectedBait";
constexpr std::string_view fishIndexKey = "PlayerFishSelectionIndex";
constexpr int baitsBought = 10;
constexpr float closingFadeSpeed = 3;
constexpr float cancelDelay = 0.1f;
constexpr float restoredCancelDelay = 0.4f;
constexpr float readyDelay = 0.5f;
constexpr float restoredCountdownDelay = 0.3f;
constexpr float locationFadeSpeed = 4;
constexpr float readyFadeSpeed = 2;
constexpr float unchosenFishFadeSpeed = 2.5f;
using Panel = MatchmakingPanel;

std::string WithoutPrefix(std::string_view text, std::string_view prefix) {
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    return std::string(text);
}

std::string StarsText(int stars) {
    return "<sprite=\"star\" index=0> " + NumberFormater::Format(stars);
}

}  // namespace

void MatchmakingScreen::OnStart() {
    CallEvery(1, 1, [this] { Tick(); });
    CheckCurrentAppStatus();
}

void MatchmakingScreen::SetStatus(FishingGameStatus status) {
    config.data.foundation.fishingGameStatus.SetValue(status);
}

void MatchmakingScreen::MoveTo(MatchMakingState state,
                               std::initializer_list<MatchmakingPanel*> panels) {
    for (MatchmakingPanel* panel : panels) panel->TransitionToState(state);
    config.motion.topLine.TransitionToState(state);
    config.motion.bottomLine.TransitionToState(state);
}

void MatchmakingScreen::PlaceAt(MatchMakingState state,
                                std::initializer_list<MatchmakingPanel*> panels) {
    for (MatchmakingPanel* panel : panels) panel->SetStatePosition(state);
    config.motion.topLine.SetStatePosition(state);
    config.motion.bottomLine.SetStatePosition(state);
}

void MatchmakingScreen::OpeningSteps() {
    // Stops a closing fade.
    config.motion.screen.SetStatePosition(currentState);
    config.data.foundation.onScreenOpened.Raise();
    config.confirmation.Initialize();
    config.generalCanvasGroup.SetAlpha(1);
    config.generalCanvasGroup.SetBlocksTouches(true);
    config.data.foundation.onPopUpOpened.Raise();
}

void MatchmakingScreen::HidePanels() {
    for (SceneObject* panel :
         {&config.cards.panel, &config.location.panel, &config.fishes.panel, &config.baits.panel,
          &config.remainingSecondsPanel, &config.cancelBtn.object, &config.imReadyBtn.object}) {
        panel->SetActive(false);
    }
}

void MatchmakingScreen::ShowPlayerCard() {
    const MatchmakingCards& cards = config.cards;
    cards.playerName.SetText(config.data.account.playerUsername.Value);
    cards.playerStars.SetText(
        StarsText(static_cast<int>(config.data.currencies.playerStars.Value)));
    cards.playerAvatar.SetSprite(config.resources.GetSprite(
        "avatars/avatar" + std::to_string(config.data.account.playerSettings.Avatar)));
}

void MatchmakingScreen::ShowOpponentCard() {
    const MatchmakingCards& cards = config.cards;
    const SODuelFound& duel = config.data.duels.duelFound;
    cards.searching.SetActive(false);
    cards.opponentData.SetActive(true);
    cards.opponentName.SetText(duel.opponent_username);
    cards.opponentStars.SetText(StarsText(duel.opponent_stars));
    cards.opponentAvatar.SetSprite(
        config.resources.GetSprite("avatars/avatar" + duel.opponent_avatar));
    cards.showProfileOpponentButton.SetActive(static_cast<bool>(config.showOpponentProfile));
}

void MatchmakingScreen::ShowOpponentProfile() {
    if (config.showOpponentProfile && opponentHasBeenFound) config.showOpponentProfile();
}

void MatchmakingScreen::ShowMatchmakingScreen() {
    config.popUp.SetActive(true);
    currentState = MatchMakingState::SearchingOpponent;
    Prefs().SetString(selectedBaitKey, config.data.fishing.playerSelectedBait.bait.bait_name);
    Prefs().Save();

    opponentHasBeenFound = false;
    cancelBtnClicked = false;
    loadingScene = false;
    SetStatus(FishingGameStatus::Matchmaking);
    config.data.duels.onFishingGameStatusHasBeenUpdated.Raise();
    OpeningSteps();
    HidePanels();

    config.cards.panel.SetActive(true);
    config.cards.searching.SetActive(true);
    config.cards.opponentData.SetActive(false);
    config.cards.showProfileOpponentButton.SetActive(false);
    ShowPlayerCard();
    config.cancelBtn.object.SetActive(true);
    config.cancelBtn.button.SetInteractable(true);
    const MatchmakingMotion& motion = config.motion;
    motion.cancelBtn.SlideIn(MatchMakingState::SearchingOpponent, Panel::fromBelow, cancelDelay);
    motion.cards.SetStatePosition(MatchMakingState::SearchingOpponent);
    MoveTo(MatchMakingState::SearchingOpponent, {});
}

void MatchmakingScreen::CancelBtnClicked() {
    if (opponentHasBeenFound || cancelBtnClicked) return;
    cancelBtnClicked = true;
    config.server.SearchCancel();
}

// A cancel that the server answers after the match changes nothing.
void MatchmakingScreen::CloseScreen() {
    if (opponentHasBeenFound || !config.popUp.IsActive()) return;
    SODuelFound& duel = config.data.duels.duelFound;
    if (duel.asyncStatus == AsyncDuelMessage::search_active)
        duel.asyncStatus = AsyncDuelMessage::none;
    SetStatus(FishingGameStatus::Normal);
    config.data.duels.onFishingGameStatusHasBeenUpdated.Raise();
    config.data.foundation.onPopUpClosed.Raise();
    config.data.foundation.onScreenClosed.Raise();
    config.generalCanvasGroup.SetBlocksTouches(false);
    config.motion.screen.FadeTo(0, closingFadeSpeed, true);
    cancelBtnClicked = false;
}

void MatchmakingScreen::OnDuelFound() {
    if (!config.popUp.IsActive()) ShowMatchmakingScreen();
    mustTick = true;
    currentState = MatchMakingState::LocationSelect;
    opponentHasBeenFound = true;
    playerHasSelectedFish = false;
    playerHasSelectedFishByClicking = false;
    opponentHasSelectedfish = false;
    config.cancelBtn.button.SetInteractable(false);
    forceCancelBtnHide = true;
    CallAfter(1, &MatchmakingScreen::DisplayOpponentsData);
    CallAfter(2, &MatchmakingScreen::ShowLocationSelect);
}

void MatchmakingScreen::DisplayOpponentsData() {
    PlaySfx(SfxKeys::sfx_050_new_opponent);
    if (config.cancelBtn.object.IsActive() || forceCancelBtnHide) {
        config.motion.cancelBtn.SlideOut(Panel::fromBelow);
    }
    forceCancelBtnHide = false;
    ShowOpponentCard();
}

void MatchmakingScreen::ShowLocationSelect() {
    const MatchmakingLocationPanel& location = config.location;
    location.panel.SetActive(true);
    config.motion.location.SetStatePosition(MatchMakingState::LocationSelect);
    location.definingText.Object().SetActive(true);
    location.info.SetActive(false);
    location.roulette.StartAnimating(config.data.duels.duelFound.location);
    MoveTo(MatchMakingState::LocationSelect, {&config.motion.cards});
}

void MatchmakingScreen::ShowLocationInfo() {
    const MatchmakingLocationPanel& location = config.location;
    const auto& language = config.data.foundation.language;
    const auto& list = config.data.worldmap.locationsListScriptable;
    const std::string& name = config.data.duels.duelFound.location;
    location.roulette.DisplayLocation(name);
    location.definingText.Object().SetActive(false);
    location.info.SetActive(true);
    location.title.SetText(std::to_string(list.GetLocationIndex(name) + 1) + ". " +
                           language.GetTranslation(name));
    location.country.SetText(language.GetTranslation("country_" + list.GetLocationCountry(name)));
}

void MatchmakingScreen::LocationAnimationSelectHasFinished() {
    if (currentState != MatchMakingState::LocationSelect) return;
    ShowLocationInfo();
    CallAfter(1, &MatchmakingScreen::ShowFishSelect);
}

void MatchmakingScreen::InstanceFish(int slot, const std::string& fishName) {
    if (fishName.empty()) return;
    const DuelFishSlot& model = slot == 2
                                    ? config.fishes.opponentModel
                                    : config.fishes.options[static_cast<std::size_t>(slot)].model;
    model.show(fishName, config.data.duels.duelFound.location, false);
}

std::string MatchmakingScreen::FishTitle(std::string_view fishName) const {
    return config.data.foundation.language.GetTranslation("fish_" + std::string(fishName));
}

void MatchmakingScreen::FillFishChoice() {
    const MatchmakingFishesPanel& fishes = config.fishes;
    const auto& language = config.data.foundation.language;
    const auto& offered = config.data.duels.duelFound.fishes_to_choose_from;
    if (config.data.worldmap.fishLabList.list.empty()) config.askCatalogue();
    fishes.heading.SetText(language.GetTranslation(matchmaking_choose_a_fish_for_the_duel));
    fishes.note.Object().SetActive(true);
    fishes.opponentsChoice.SetActive(false);
    for (std::size_t i = 0; i < fishes.options.size(); ++i) {
        const MatchmakingFishOption& option = fishes.options[i];
        // The server may offer fewer; a missing offer leaves its place empty.
        option.press.object.SetActive(i < offered.size());
        if (i >= offered.size()) continue;
        const DuelFish& fish = offered[i];
        const LabFish* known = config.data.worldmap.fishLabList.GetFish(fish.fish_name);
        option.press.button.SetInteractable(true);
        option.yourChoice.Object().SetActive(false);
        option.level.Object().SetActive(true);
        option.baitAmount.Object().SetActive(true);
        option.name.SetText(FishTitle(fish.fish_name));
        option.level.SetText(
            known ? language.Format(fish_researched_level, known->current_level.level) : "");
        option.baitAmount.SetText(NumberFormater::Format(fish.bait_amount));
        option.baitIcon.SetSprite(config.resources.GetSprite("bait/" + fish.bait_name));
        InstanceFish(static_cast<int>(i), fish.fish_name);
        option.motion.SetStatePosition(MatchMakingState::ChooseFish);
    }
}

void MatchmakingScreen::ShowFishSelect() {
    SODuelFound& duel = config.data.duels.duelFound;
    playerHasSelectedFish = false;
    duel.your_fish.clear();
    duel.opponent_fish.clear();
    const MatchmakingMotion& motion = config.motion;
    config.remainingSecondsPanel.SetActive(true);
    motion.remainingSeconds.SlideIn(MatchMakingState::ChooseFish, Panel::fromTheRight);
    config.fishes.panel.SetActive(true);
    motion.fishes.SetStatePosition(MatchMakingState::ChooseFish);
    FillFishChoice();
    config.timer.SetTimeLeftAndStart(duel.timer);
    config.timer.SetDescription(matchmaking_remaining_timer_to_choose_duel_fish);
    MoveTo(MatchMakingState::ChooseFish, {&motion.cards, &motion.location});
}

void MatchmakingScreen::CatalogueReceived() {
    const auto& offered = config.data.duels.duelFound.fishes_to_choose_from;
    const auto& language = config.data.foundation.language;
    for (std::size_t i = 0; i < offered.size() && i < config.fishes.options.size(); ++i) {
        const LabFish* known = config.data.worldmap.fishLabList.GetFish(offered[i].fish_name);
        config.fishes.options[i].level.SetText(
            known ? language.Format(fish_researched_level, known->current_level.level) : "");
    }
}

void MatchmakingScreen::FishPanelClicked(int index) {
    const auto& offered = config.data.duels.duelFound.fishes_to_choose_from;
    if (index < 0 || index > 1 || index >= static_cast<int>(offered.size())) return;
    playerHasSelectedFishByClicking = true;
    const MatchmakingFishesPanel& fishes = config.fishes;
    for (const MatchmakingFishOption& option : fishes.options) {
        option.press.button.SetInteractable(false);
    }
    const MatchmakingFishOption& chosen = fishes.options[static_cast<std::size_t>(index)];
    const MatchmakingFishOption& other = fishes.options[static_cast<std::size_t>(1 - index)];
    chosen.yourChoice.Object().SetActive(true);
    other.yourChoice.Object().SetActive(false);
    other.model.destroyAfter(0);
    other.motion.FadeTo(0, unchosenFishFadeSpeed);
    if (index == 1) chosen.motion.GlideOnto(other.motion);
    fishes.opponentsChoice.SetActive(true);
    Prefs().SetInt(fishIndexKey, index);
    if (!selectFishCalledByForce) {
        config.server.DuelFish(config.data.duels.duelFound.duel_id,
                               offered[static_cast<std::size_t>(index)].fish_name);
    }
    selectFishCalledByForce = false;
}

void MatchmakingScreen::PlayerHasSelectedFish() {
    if (!config.popUp.IsActive()) return;
    playerHasSelectedFish = true;
    const MatchmakingFishesPanel& fishes = config.fishes;
    fishes.note.Object().SetActive(false);
    for (const MatchmakingFishOption& option : fishes.options) {
        option.press.button.SetInteractable(false);
        option.level.Object().SetActive(false);
    }
    if (!opponentHasSelectedfish) {
        fishes.opponentsChoice.SetActive(true);
        fishes.opponentsChoiceText.SetText(config.data.foundation.language.GetTranslation(
            matchmaking_waiting_for_opponents_choice));
        fishes.opponentLoading.SetActive(true);
        fishes.opponentBait.SetActive(false);
    } else {
        DisplayOpponentSelectedFish();
    }
}

void MatchmakingScreen::OpponentHasSelectedFish() {
    if (!config.popUp.IsActive() || currentState > MatchMakingState::ChooseFish) return;
    currentState = MatchMakingState::BuyBait;
    opponentHasSelectedfish = true;
    const SODuelFound& duel = config.data.duels.duelFound;
    if (!playerHasSelectedFishByClicking) {
        for (int i = 0; i < static_cast<int>(duel.fishes_to_choose_from.size()) && i < 2; ++i) {
            if (duel.fishes_to_choose_from[static_cast<std::size_t>(i)].fish_name != duel.your_fish)
                continue;
            selectFishCalledByForce = true;
            FishPanelClicked(i);
            break;
        }
    }
    DisplayOpponentSelectedFish();
}

void MatchmakingScreen::ShowOpponentsBait() {
    const MatchmakingFishesPanel& fishes = config.fishes;
    const SODuelFound& duel = config.data.duels.duelFound;
    fishes.opponentsChoice.SetActive(true);
    fishes.heading.SetText(
        config.data.foundation.language.GetTranslation(matchmaking_chosen_fish_for_duel));
    fishes.opponentsChoiceText.SetText(
        config.data.foundation.language.GetTranslation(matchmaking_opponents_choice));
    fishes.opponentLoading.SetActive(false);
    fishes.opponentBait.SetActive(true);
    const std::string fish = duel.opponent_fish.empty()
                                 ? WithoutPrefix(duel.opponent_bait.bait_name, "bait_")
                                 : duel.opponent_fish;
    fishes.opponentBaitIcon.SetSprite(config.resources.GetSprite("bait/bait_" + fish));
    InstanceFish(2, fish);
    fishes.opponentBaitAmount.SetText(NumberFormater::Format(duel.opponent_bait.bait_amount));
}

void MatchmakingScreen::DisplayOpponentSelectedFish() {
    ShowOpponentsBait();
    config.timer.JustSetTimeLeft(config.data.duels.duelFound.timer);
    CallAfter(0.5f, &MatchmakingScreen::ShowBaitSelect);
}

void MatchmakingScreen::ShowBaitSelect() {
    if (loadingScene) return;
    const MatchmakingMotion& motion = config.motion;
    config.imReadyBtn.object.SetActive(true);
    config.imReadyBtn.button.SetInteractable(!waitingForImReadyconfirm);
    motion.imReadyBtn.SlideIn(MatchMakingState::BuyBait, Panel::fromBelow, readyDelay);
    motion.location.FadeTo(0, locationFadeSpeed, true);
    MoveTo(MatchMakingState::BuyBait, {&motion.cards, &motion.fishes, &motion.remainingSeconds});
    // It comes in from the side, so that none of its buttons appears under a finger.
    if (!config.baits.panel.IsActive()) {
        config.baits.panel.SetActive(true);
        motion.baits.SlideIn(MatchMakingState::BuyBait, Panel::fromTheRight);
    }
    DisplayPurchasableBait();
}

void MatchmakingScreen::DisplayPurchasableBait() {
    const SODuelFound& duel = config.data.duels.duelFound;
    const auto& language = config.data.foundation.language;
    config.timer.SetDescription(waitingForImReadyconfirm
                                    ? matchmaking_remaining_timer_waiting_for_opponent
                                    : matchmaking_remining_timer_before_game_starts);
    const std::array<const DuelBait*, 2> baits{&duel.your_bait, &duel.opponent_bait};
    const std::array<const std::string*, 2> fish{&duel.your_fish, &duel.opponent_fish};
    for (std::size_t i = 0; i < 2; ++i) {
        const MatchmakingBaitOffer& offer = config.baits.offers[i];
        const DuelBait& bait = *baits[i];
        const std::string name =
            fish[i]->empty() ? WithoutPrefix(bait.bait_name, "bait_") : *fish[i];
        offer.icon.SetSprite(config.resources.GetSprite("bait/bait_" + name));
        offer.bucks.object.SetActive(bait.bucks > 0);
        offer.bucks.label.SetText(NumberFormater::Format(bait.bucks));
        offer.gold.label.SetText(NumberFormater::Format(bait.gold));
        offer.durability.SetText(NumberFormater::Format(bait.durability));
        offer.name.SetText(language.Format(popUp_baitSelection_baitNameFormat,
                                           FishTitle(WithoutPrefix(bait.bait_name, "bait_"))));
    }
    RestBaitButtons(waitingForPurchaseResponse);
}

void MatchmakingScreen::RestBaitButtons(bool resting) {
    for (const MatchmakingBaitOffer& offer : config.baits.offers) {
        offer.bucks.button.SetInteractable(!resting);
        offer.gold.button.SetInteractable(!resting);
    }
}

void MatchmakingScreen::FlyUp(std::string_view text) {
    config.confirmation.SetTextAndAnimate(text);
}

// One purchase at a time: a second tap before the answer would buy again.
void MatchmakingScreen::PurchaseBait(int index, bool withGold) {
    if (index < 0 || index > 1 || waitingForPurchaseResponse) return;
    const SODuelFound& duel = config.data.duels.duelFound;
    const DuelBait& bait = index == 0 ? duel.your_bait : duel.opponent_bait;
    const auto have =
        static_cast<std::int64_t>(withGold ? config.data.currencies.playerGold.Value
                                           : config.data.currencies.playerBucks.Value);
    if (have < static_cast<std::int64_t>(withGold ? bait.gold : bait.bucks)) {
        FlyUp(config.data.foundation.language.GetTranslation(
            withGold ? matchmaking_not_enough_gold : matchmaking_not_enough_bucks));
        return;
    }
    justPurchasedBaitName = bait.bait_name;
    waitingForPurchaseResponse = true;
    RestBaitButtons(true);
    config.shop.ShopBuyBait(bait.bait_name, withGold ? Currencies::FishGold : Currencies::FishBuck);
}

void MatchmakingScreen::PurchaseBaitConfirmation() {
    if (!waitingForPurchaseResponse) return;
    waitingForPurchaseResponse = false;
    RestBaitButtons(false);
    SODuelFound& duel = config.data.duels.duelFound;
    for (DuelFish& fish : duel.fishes_to_choose_from) {
        if (fish.bait_name == justPurchasedBaitName) fish.bait_amount += baitsBought;
    }
    if (duel.opponent_bait.bait_name == justPurchasedBaitName) {
        duel.opponent_bait.bait_amount += baitsBought;
        config.fishes.opponentBaitAmount.SetText(
            NumberFormater::Format(duel.opponent_bait.bait_amount));
    }
    // Rebuilt after a restart, the screen has no offers to count in: the player's own bait then.
    int own = duel.your_bait.bait_amount;
    for (const DuelFish& fish : duel.fishes_to_choose_from) {
        if (fish.fish_name == duel.your_fish) own = fish.bait_amount;
    }
    if (duel.your_bait.bait_name == justPurchasedBaitName && duel.fishes_to_choose_from.empty()) {
        own += baitsBought;
        duel.your_bait.bait_amount = own;
    }
    if (duel.your_bait.bait_name == justPurchasedBaitName) {
        for (const MatchmakingFishOption& option : config.fishes.options) {
            option.baitAmount.SetText(NumberFormater::Format(own));
            option.baitAmount.Object().SetActive(true);
        }
    }
    const auto& language = config.data.foundation.language;
    FlyUp(language.Format(shop_succesful_purchase,
                          FishTitle(WithoutPrefix(justPurchasedBaitName, "bait_")), ""));
}

void MatchmakingScreen::ImReadyClicked() {
    if (waitingForImReadyconfirm) return;
    waitingForImReadyconfirm = true;
    config.timer.SetDescription(matchmaking_remaining_timer_waiting_for_opponent);
    config.server.DuelReady(config.data.duels.duelFound.duel_id);
}

void MatchmakingScreen::OnPlayerIsReadyConfirmed() {
    if (!waitingForImReadyconfirm) return;
    waitingForImReadyconfirm = false;
    config.imReadyBtn.button.SetInteractable(false);
    config.motion.imReadyBtn.FadeTo(0, readyFadeSpeed, true);
    RestBaitButtons(true);
}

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
    timer = std::max(0, timer - 1);
}

void MatchmakingScreen::SetState(MatchMakingState state) {
    const SODuelFound& duel = config.data.duels.duelFound;
    config.popUp.SetActive(true);
    // The top bar takes its form for the status.
    config.data.duels.onFishingGameStatusHasBeenUpdated.Raise();
    OpeningSteps();
    HidePanels();
    currentState = state;
    const MatchmakingMotion& motion = config.motion;
    config.cards.panel.SetActive(true);
    config.cards.showProfileOpponentButton.SetActive(false);
    ShowPlayerCard();
    const auto countdownIn = [&](MatchMakingState place) {
        config.remainingSecondsPanel.SetActive(true);
        motion.remainingSeconds.SlideIn(place, Panel::fromTheRight, restoredCountdownDelay);
    };
    switch (state) {
        case MatchMakingState::SearchingOpponent:
            opponentHasBeenFound = false;
            config.cards.searching.SetActive(true);
            config.cards.opponentData.SetActive(false);
            config.cancelBtn.object.SetActive(true);
            config.cancelBtn.button.SetInteractable(true);
            motion.cancelBtn.SlideIn(state, Panel::fromBelow, restoredCancelDelay);
            PlaceAt(state, {&motion.cards});
            break;
        case MatchMakingState::LocationSelect: break;
        case MatchMakingState::ChooseFish:
            opponentHasBeenFound = true;
            mustTick = true;
            ShowOpponentCard();
            config.location.panel.SetActive(true);
            ShowLocationInfo();
            countdownIn(state);
            config.fishes.panel.SetActive(true);
            PlaceAt(state, {&motion.cards, &motion.location, &motion.fishes});
            FillFishChoice();
            config.timer.JustSetTimeLeft(duel.timer);
            config.timer.SetDescription(matchmaking_remaining_timer_to_choose_duel_fish);
            if (!duel.your_fish.empty() && Prefs().HasKey(fishIndexKey)) {
                selectFishCalledByForce = true;
                FishPanelClicked(Prefs().GetInt(fishIndexKey));
                PlayerHasSelectedFish();
            }
            break;
        case MatchMakingState::BuyBait:
        case MatchMakingState::LoadLocation: {
            opponentHasBeenFound = true;
            mustTick = true;
            currentState = MatchMakingState::BuyBait;
            ShowOpponentCard();
            countdownIn(MatchMakingState::BuyBait);
            config.timer.JustSetTimeLeft(duel.timer);
            config.fishes.panel.SetActive(true);
            config.fishes.note.Object().SetActive(false);
            const MatchmakingFishOption& own = config.fishes.options[0];
            own.press.object.SetActive(true);
            own.press.button.SetInteractable(false);
            own.motion.SetStatePosition(MatchMakingState::BuyBait);
            own.yourChoice.Object().SetActive(true);
            own.level.Object().SetActive(false);
            own.baitAmount.Object().SetActive(true);
            own.name.SetText(FishTitle(duel.your_fish));
            own.baitAmount.SetText(NumberFormater::Format(duel.your_bait.bait_amount));
            own.baitIcon.SetSprite(config.resources.GetSprite("bait/bait_" + duel.your_fish));
            InstanceFish(0, duel.your_fish);
            config.fishes.options[1].press.object.SetActive(false);
            ShowOpponentsBait();
            config.baits.panel.SetActive(true);
            PlaceAt(MatchMakingState::BuyBait, {&motion.cards, &motion.fishes, &motion.baits});
            DisplayPurchasableBait();
            config.imReadyBtn.object.SetActive(true);
            config.imReadyBtn.button.SetInteractable(!waitingForImReadyconfirm);
            motion.imReadyBtn.SlideIn(MatchMakingState::BuyBait, Panel::fromBelow, readyDelay);
            if (state == MatchMakingState::LoadLocation) OnStartLoadingDuelLocation();
            break;
        }
    }
}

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
    if (!config.popUp.IsActive() || currentState <= MatchMakingState::SearchingOpponent) return;
    StopAllRoutines();
    CancelAllCalls();
    CallEvery(1, 1, [this] { Tick(); });
    HidePanels();
    config.motion.topLine.HideLine();
    config.motion.bottomLine.HideLine();
    mustTick = false;
    mustCallServerOAuth = true;
    currentState = MatchMakingState::BuyBait;
}

void MatchmakingScreen::OnApplicationHasRegainedFocus() {
    if (!mustCallServerOAuth || waitingForServerResponse) return;
    waitingForServerResponse = true;
    mustTick = true;
    mustCallServerOAuth = false;
    config.signIn();
}

void MatchmakingScreen::StatusHasBeenReceibed() {
    if (!waitingForServerResponse) return;
    waitingForServerResponse = false;
    CheckCurrentAppStatus();
    // The duel ended, or the search was lost, while the game was away.
    if (config.data.foundation.fishingGameStatus.Value == FishingGameStatus::Normal &&
        config.data.duels.duelFound.asyncStatus != AsyncDuelMessage::search_active) {
        opponentHasBeenFound = false;
        CloseScreen();
    }
}

}  // namespace brinvale
