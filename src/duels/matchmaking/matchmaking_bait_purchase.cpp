/*
 * Sells bait for the two fish of a duel and takes the player's "ready". The purchase and the ready
 * request have a flag each, raised before the request goes out and lowered by the matching
 * confirmation; a second tap is dropped while its flag is up. Prices and counts live in the shared
 * duel data, and MatchmakingFishChoice shows the new counts. Index 0 stands for the player's bait
 * and 1 for the opponent's throughout.
 */
#include "duels/matchmaking/matchmaking_bait_purchase.h"

#include "duels/matchmaking/matchmaking_fish_choice.h"
#include "duels/matchmaking/matchmaking_panel.h"
#include "duels/matchmaking/matchmaking_timer.h"
#include "economy/currency/confirmation_text.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duels_data.h"
#include "server/operations/duels.h"
#include "server/operations/shop.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

// The confirmation carries no amount, so this is what one purchase adds to the local counts.
constexpr int baitsBought = 10;
constexpr float readyDelay = 0.5f;
constexpr float readyFadeSpeed = 2;

}  // namespace

void MatchmakingBaitPurchase::ShowReadyButton() {
    config.imReadyBtn.object.SetActive(true);
    // A ready request still unanswered keeps the button locked when the screen is shown again.
    config.imReadyBtn.button.SetInteractable(!waitingForImReadyconfirm);
    config.readyMotion.SlideIn(MatchMakingState::BuyBait, MatchmakingPanel::fromBelow, readyDelay);
}

void MatchmakingBaitPurchase::ShowBaitSelect() {
    ShowReadyButton();
    // It comes in from the side, so that none of its buttons appears under a finger.
    if (!config.baits.panel.IsActive()) {
        // SlideIn returns at once on an object that is inactive in the hierarchy, so activation
        // comes first.
        config.baits.panel.SetActive(true);
        config.baitsMotion.SlideIn(MatchMakingState::BuyBait, MatchmakingPanel::fromTheRight);
    }
    DisplayPurchasableBait();
}

// The baits stand in place with no slide; the ready button still arrives by its delayed one.
void MatchmakingBaitPurchase::Restore() {
    config.baits.panel.SetActive(true);
    config.baitsMotion.SetStatePosition(MatchMakingState::BuyBait);
    DisplayPurchasableBait();
    ShowReadyButton();
}

void MatchmakingBaitPurchase::DisplayPurchasableBait() {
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
        const std::string fishOfBait = MatchmakingFishChoice::FishOfBait(bait.bait_name);
        // The picture follows the chosen fish and falls back on the bait's own: with no fish set,
        // "bait_trout" gives "trout" and the sprite "bait/bait_trout".
        const std::string name = fish[i]->empty() ? fishOfBait : *fish[i];
        offer.icon.SetSprite(config.resources.GetSprite("bait/bait_" + name));
        // A price of 0 bucks hides that button; the gold button's visibility is left as it is.
        offer.bucks.object.SetActive(bait.bucks > 0);
        offer.bucks.label.SetText(NumberFormater::Format(bait.bucks));
        offer.gold.label.SetText(NumberFormater::Format(bait.gold));
        offer.durability.SetText(NumberFormater::Format(bait.durability));
        offer.name.SetText(language.Format(popUp_baitSelection_baitNameFormat,
                                           config.fishChoice.FishTitle(fishOfBait)));
    }
    // Redrawing during a purchase must not open the buttons again, so the lock is taken from the
    // flag.
    RestBaitButtons(waitingForPurchaseResponse);
}

void MatchmakingBaitPurchase::RestBaitButtons(bool resting) {
    for (const MatchmakingBaitOffer& offer : config.baits.offers) {
        offer.bucks.button.SetInteractable(!resting);
        offer.gold.button.SetInteractable(!resting);
    }
}

void MatchmakingBaitPurchase::FlyUp(std::string_view text) {
    config.confirmation.SetTextAndAnimate(text);
}

// One purchase at a time: a second tap before the answer would buy again.
void MatchmakingBaitPurchase::PurchaseBait(int index, bool withGold) {
    if (index < 0 || index > 1 || waitingForPurchaseResponse) return;
    const SODuelFound& duel = config.data.duels.duelFound;
    const DuelBait& bait = index == 0 ? duel.your_bait : duel.opponent_bait;
    // Money and price are compared in 64 bits, and an exact match is enough: 50 gold buys at a
    // price of 50, 49 does not.
    const auto have =
        static_cast<std::int64_t>(withGold ? config.data.currencies.playerGold.Value
                                           : config.data.currencies.playerBucks.Value);
    if (have < static_cast<std::int64_t>(withGold ? bait.gold : bait.bucks)) {
        FlyUp(config.data.foundation.language.GetTranslation(
            withGold ? matchmaking_not_enough_gold : matchmaking_not_enough_bucks));
        return;
    }
    // The confirmation names no bait, so the name is kept here for it. Flag and lock are set
    // before the request, because an answer that finds the flag down is ignored.
    justPurchasedBaitName = bait.bait_name;
    waitingForPurchaseResponse = true;
    RestBaitButtons(true);
    config.shop.ShopBuyBait(bait.bait_name, withGold ? Currencies::FishGold : Currencies::FishBuck);
}

void MatchmakingBaitPurchase::PurchaseBaitConfirmation() {
    if (!waitingForPurchaseResponse) return;
    waitingForPurchaseResponse = false;
    RestBaitButtons(false);
    SODuelFound& duel = config.data.duels.duelFound;
    // Counts are raised on the spot in the duel data. When both fish take the same bait, the
    // opponent's count below rises as well.
    for (DuelFish& fish : duel.fishes_to_choose_from) {
        if (fish.bait_name == justPurchasedBaitName) fish.bait_amount += baitsBought;
    }
    std::optional<int> opponents;
    if (duel.opponent_bait.bait_name == justPurchasedBaitName) {
        duel.opponent_bait.bait_amount += baitsBought;
        opponents = duel.opponent_bait.bait_amount;
    }
    // Rebuilt after a restart, the screen has no offers to count in: the player's own bait then.
    int own = duel.your_bait.bait_amount;
    // Runs after the raise above, so the count already holds the purchase: 5 baits in the offer
    // have become 15.
    for (const DuelFish& fish : duel.fishes_to_choose_from) {
        if (fish.fish_name == duel.your_fish) own = fish.bait_amount;
    }
    // With no offers nothing has been added yet; the sum is written back so that a second purchase
    // goes on from 15 and not from 5.
    if (duel.your_bait.bait_name == justPurchasedBaitName && duel.fishes_to_choose_from.empty()) {
        own += baitsBought;
        duel.your_bait.bait_amount = own;
    }
    config.fishChoice.UpdateBaitAmountDisplays(
        duel.your_bait.bait_name == justPurchasedBaitName ? std::optional(own) : std::nullopt,
        opponents);
    const auto& language = config.data.foundation.language;
    FlyUp(language.Format(
        shop_succesful_purchase,
        config.fishChoice.FishTitle(MatchmakingFishChoice::FishOfBait(justPurchasedBaitName)), ""));
}

void MatchmakingBaitPurchase::ImReadyClicked() {
    if (waitingForImReadyconfirm) return;
    waitingForImReadyconfirm = true;
    config.timer.SetDescription(matchmaking_remaining_timer_waiting_for_opponent);
    config.server.DuelReady(config.data.duels.duelFound.duel_id);
}

void MatchmakingBaitPurchase::OnPlayerIsReadyConfirmed() {
    if (!waitingForImReadyconfirm) return;
    waitingForImReadyconfirm = false;
    config.imReadyBtn.button.SetInteractable(false);
    // The last argument switches the panel's object off once the fade is over.
    config.readyMotion.FadeTo(0, readyFadeSpeed, true);
    RestBaitButtons(true);
}

}  // namespace brinvale
