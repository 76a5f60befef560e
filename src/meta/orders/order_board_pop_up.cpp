/*
 * Runs the order board window as a loop of requests and responses: opening it asks the server for
 * the board, and the reply arrives at DisplayCards, which passes the orders to the cards
 * displayer. A card tap stores the selected id in the shared board model, and Deliver later reads
 * the order back through that id. Pearl payments end in RecallOrderBoard, which starts the loop
 * again. Boolean latches keep repeated taps from sending a second request, and closing runs its
 * follow-up from the pop-out callback.
 */
#include "meta/orders/order_board_pop_up.h"

#include <algorithm>

#include "economy/currency/confirmation_text.h"
#include "engine/core/scene_object.h"
#include "engine/device/preferences.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "meta/orders/order_board_card.h"
#include "meta/orders/order_panel.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/meta/meta_data.h"
#include "server/operations/meta.h"

namespace brinvale {

OrderBoardPopUp::OrderBoardPopUp(Config config)
    : IScreenable(orderBoardScreen), config(std::move(config)) {
    // The parameter hides the member and has been moved from, so this-> is needed to reach the
    // stored config.
    this->config.orderPanel.SetPopUp(*this);
}

void OrderBoardPopUp::Reset() {
    config.cardsDisplayer.ResetDisplayer([this](const std::string& id) { SelectCard(id); },
                                         [this] { RecallOrderBoard(); });
}

void OrderBoardPopUp::OpenScreen() {
    if (config.data.meta.orderBoard.can_collect) return;
    SetOpened(true);
    config.data.foundation.onPopUpOpened.Raise();
    shouldGoToBrinvaleAfterClose = false;
    waitingDeliverResponse = false;
    config.popUp.SetActive(true);
    config.confirmationText.Initialize();
    config.pearlMinitutorial.SetActive(false);
    // The displayer gets its callbacks before the request goes out, so they are in place when the
    // response draws the cards.
    Reset();
    config.server.OrderBoard();
    if (config.requestProfile) config.requestProfile();
    config.popUpUIAnimations.SetTouchBGDelegate([this] { CloseScreen(true); });
    config.popUpUIAnimations.PopUp();
}

void OrderBoardPopUp::CloseScreen(bool triggerEvent) {
    if (!IsOpened()) return;
    SetOpened(false);
    config.data.foundation.onPopUpClosed.Raise();
    if (config.orderPanel.Object().IsActiveInHierarchy()) config.orderPanel.ToggleFishes(false);
    // The exchange stands first so that the flag is cleared even when loadTown is empty.
    const bool toTown = std::exchange(shouldGoToBrinvaleAfterClose, false) && config.loadTown;
    // The callback holds a handle because this object may be gone by the time it runs. Loading the
    // town comes first, then the gold store, and onScreenClosed is raised when neither applies and
    // triggerEvent is set.
    config.popUpUIAnimations.PopOut(true, nullptr, [self = Handle(this), toTown, triggerEvent] {
        if (!self) return;
        if (toTown) return self->config.loadTown();
        if (std::exchange(self->mustOpenGoldstore, false)) {
            if (self->config.openGoldStore) self->config.openGoldStore();
        } else if (triggerEvent) {
            self->config.data.foundation.onScreenClosed.Raise();
        }
    });
}

void OrderBoardPopUp::DisplayCards() {
    if (!config.popUp.IsActive()) return;
    const SOOrderBoard& board = config.data.meta.orderBoard;
    config.cardsDisplayer.DisplayCards(board.orders, board.selectedOrderId, board.next_day);
}

void OrderBoardPopUp::SelectCard(const std::string& orderId) {
    config.data.meta.orderBoard.selectedOrderId = orderId;
}

void OrderBoardPopUp::Deliver() {
    // A rejected order is gone from the server's board, though it shows until the board is new.
    if (waitingDeliverResponse || config.orderPanel.IsRejecting()) return;
    SOOrderBoard& board = config.data.meta.orderBoard;
    const Order* order = board.GetSelectedOrder();
    if (!order) return;
    // With targets 3 and 2 and catches 3 and 1, the second fish gives 1 < 2 and the delivery stops
    // here. An order without fishes passes.
    const bool missing = std::ranges::any_of(
        order->fishes, [](const OrderFish& fish) { return fish.caught < fish.target; });
    if (missing) {
        config.confirmationText.SetTextAndAnimate(config.data.foundation.language.GetTranslation(
            DictionaryKeys::orderboard_please_catch_the_requested_fish_first));
        return;
    }
    // The reward is copied onto the board, so it no longer depends on the order staying in the
    // list.
    board.reward = order->reward;
    board.reward_type = order->reward_type;
    config.server.OrderDeliver(order->order_id);
    waitingDeliverResponse = true;
}

void OrderBoardPopUp::DeliverDone() {
    // Left set until the board opens again: a tap as it goes away would deliver the order twice.
    if (config.loadTown) {
        config.data.meta.orderBoard.herbMustWalk = true;
        // Must be set before CloseScreen, which reads and clears it.
        shouldGoToBrinvaleAfterClose = true;
    }
    CloseScreen(false);
}

void OrderBoardPopUp::RecallOrderBoard() {
    Reset();
    config.server.OrderBoard();
}

void OrderBoardPopUp::RecallOrderBoardAfterRegainFocus() {
    // A closed window stays active, hidden by its animation.
    if (IsOpened()) RecallOrderBoard();
}

void OrderBoardPopUp::TriggerPearlMinitutorial() {
    config.pearlMinitutorial.SetActive(true);
    Prefs().SetInt(ORDERBOARD_PEARL_MINITUTORIAL_SHOWN_PLAYER_PREF, 1);
}

void OrderBoardPopUp::CloseMinitutorial() {
    config.pearlMinitutorial.SetActive(false);
}

void OrderBoardPopUp::CloseAndOpenGoldstore() {
    mustOpenGoldstore = true;
    CloseScreen(false);
}

void OrderBoardPopUp::PearlClicked(const std::string& orderId) {
    // The free pearl applies at exactly 30 orders and skips the balance check; at 29 or 31 the
    // player needs a pearl of their own.
    if (restaurantOrders == 30 && !Prefs().HasKey(USED_FREE_PEARL_PLAYER_PREF) &&
        !waitingForPayWithPearlResponse) {
        config.server.OrderUsePearls(orderId);
        waitingForPayWithPearlResponse = true;
        isUsingFreePearl = true;
    } else if (config.data.currencies.playerPearls.Value == 0) {
        config.confirmationText.SetTextAndAnimate(config.data.foundation.language.GetTranslation(
            DictionaryKeys::settings_not_enough_pearls_title));
    } else if (!waitingForPayWithPearlResponse) {
        config.server.OrderUsePearls(orderId);
        waitingForPayWithPearlResponse = true;
    }
    CloseMinitutorial();
}

void OrderBoardPopUp::PayPearlResponseReceived() {
    if (!waitingForPayWithPearlResponse) return;
    // Free use is recorded on the response, not on the tap, so an unanswered request does not use
    // it up.
    if (std::exchange(isUsingFreePearl, false)) {
        Prefs().SetInt(USED_FREE_PEARL_PLAYER_PREF, 1);
        Prefs().Save();
    }
    waitingForPayWithPearlResponse = false;
    RecallOrderBoard();
}

void OrderBoardPopUp::PlayerProfileResponse() {
    const ProfileInfo& profile = config.data.account.playerProfile.Info;
    // Another player's profile says nothing of this player's orders.
    if (!profile.is_self) return;
    restaurantOrders = profile.restaurant_orders;
    // The profile's count replaces the running one. After a profile of 12 and two collect
    // responses the counter is 14, while restaurantOrders stays 12 until the next own profile.
    ordersCompletedInternalCounter = restaurantOrders;
    SOOrderBoard& board = config.data.meta.orderBoard;
    if (ordersCompletedInternalCounter >= 30 && board.accountJustRecovered)
        Prefs().SetInt(ORDERBOARD_PEARL_MINITUTORIAL_SHOWN_PLAYER_PREF, 1);
    // Cleared whatever the count, so the recovery check applies to one own profile per recovery.
    board.accountJustRecovered = false;
}

}  // namespace brinvale
