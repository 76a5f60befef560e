/*
 * Drives Herb's walks, his reward bubble and the collecting of an order's reward. A server reply
 * leads to CheckIfMustShowNotification, which either shows the bubble at once or starts a walk to
 * the restaurant, where the bubble appears before he turns back. OnUpdate moves him, and
 * RaiseArrivedEvent picks the next step from the two going flags. A tap on him with the bubble up
 * sends the collect, whose reply must lead to ClaimReward.
 */
#include "town/herb/herb.h"

#include <algorithm>

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/world/particle_effect.h"
#include "foundations/data/game_event.h"
#include "model/meta/order_board.h"

namespace brinvale {
namespace {

/// Null for a reward of another kind, which flies nothing.
std::optional<Currencies> RewardCurrency(const std::string& type) {
    if (type == "bucks") return Currencies::FishBuck;
    if (type == "gold") return Currencies::FishGold;
    return std::nullopt;
}

}  // namespace

Herb::Herb(Config config) : config(std::move(config)) {
    // `this->config` is needed because the parameter of the same name has been moved from.
    this->config.dust.Stop();
    this->config.rewardNotification.SetActive(false);
    this->config.tokens.onDelivered.Add(*this,
                                        [this](Currencies currency) { Delivered(currency); });
}

void Herb::CheckIfMustShowNotification() {
    SOOrderBoard& board = config.orderInfo;
    if (!board.can_collect) return;
    if (board.herbMustWalk) {
        // Used up at once, so a later reply that finds the reward still waiting doesn't send him
        // off again.
        board.herbMustWalk = false;
        GotoRestaurant();
        return;
    }
    // On his way the bubble comes at the restaurant.
    if (!walk) ShowNotification();
}

void Herb::GotoRestaurant() {
    goingToRestaurant = true;
    StartWalk(config.restaurantPosition);
}

void Herb::GoToOrderBoard() {
    goingToOrderBoard = true;
    StartWalk(config.orderBoardPosition);
}

// Both positions must be set before CheckDirection, which compares them. The start is wherever he
// stands now, so a walk can begin from any spot.
void Herb::StartWalk(const SceneObject& destination) {
    startingPos = config.body.Position();
    destinationPos = destination.Position();
    CheckDirection();
    config.dust.Play();
    currentTime = Now();
    walk = true;
}

void Herb::ReturnToOrderBoardWithNotification() {
    ShowNotification();
    GoToOrderBoard();
}

// Only z decides which way he faces; an equal z counts as "back".
void Herb::CheckDirection() {
    config.animator.SetTrigger(destinationPos.z < startingPos.z ? "front" : "back");
}

void Herb::OnUpdate() {
    if (!walk) return;
    // `currentTime` holds the moment the walk began. At a speed of 0.25, two seconds give t = 0.5,
    // halfway, and four seconds end the walk; the clamp stops a late frame from carrying him past
    // the destination.
    const float t = (Now() - currentTime) * speed;
    config.body.SetPosition(Lerp(startingPos, destinationPos, std::clamp(t, 0.0f, 1.0f)));
    if (t < 1) return;
    // Cleared before the arrival is handled, since that may start the way back and set it again.
    walk = false;
    RaiseArrivedEvent();
}

void Herb::RaiseArrivedEvent() {
    // The dust stops first because the way back starts it again; stopping it last would leave that
    // walk without any.
    config.dust.Stop();
    if (goingToRestaurant) {
        goingToRestaurant = false;
        config.herbArrivedToRestaurant.Raise();
        ReturnToOrderBoardWithNotification();
    } else if (goingToOrderBoard) {
        goingToOrderBoard = false;
        config.animator.SetTrigger("idle");
        config.herbArrivedToOrderBoard.Raise();
    }
}

void Herb::ShowNotification() {
    hasNotification = true;
    config.rewardNotification.SetActive(true);
    const std::string& type = config.orderInfo.reward_type;
    config.bucksIcon.SetActive(type == "bucks");
    config.goldIcon.SetActive(type == "gold");
}

void Herb::HerbClicked() {
    if (!hasNotification) {
        config.animator.SetTrigger("clicked");
        return;
    }
    // One collect at a time: further taps are ignored until the reward's tokens have been
    // delivered, not just until the reply.
    if (waitingForServerResponse) return;
    waitingForServerResponse = true;
    config.orderCollect();
}

// Hides the bubble before its tokens fly; they still start from its transform. The star follows
// after starDelay.
void Herb::ClaimReward() {
    if (waitingForCurrency) return;
    hasNotification = false;
    waitingForCurrency = true;
    config.rewardNotification.SetActive(false);
    config.bucksIcon.SetActive(false);
    config.goldIcon.SetActive(false);
    config.notices.DisplayTextAndFade(DictionaryKeys::order_board_reward_added);
    // Five tokens whatever the amount.
    if (const auto currency = RewardCurrency(config.orderInfo.reward_type))
        config.tokens.Deliver(*currency, config.notificationTransform);
    CallAfter(starDelay, &Herb::LaunchStarFlyingcurrency);
}

void Herb::LaunchStarFlyingcurrency() {
    if (waitingForFlyingStar) return;
    waitingForFlyingStar = true;
    config.tokens.Deliver(Currencies::Star, config.notificationTransform, 1);
}

// The star only ends its own wait. The reward's currency ends both others, which lets Herb be
// tapped for the next reward.
void Herb::Delivered(Currencies currency) {
    if (currency == Currencies::Star) {
        waitingForFlyingStar = false;
        return;
    }
    const auto awaited = RewardCurrency(config.orderInfo.reward_type);
    if (!waitingForCurrency || currency != awaited) return;
    waitingForCurrency = false;
    waitingForServerResponse = false;
}

}  // namespace brinvale
