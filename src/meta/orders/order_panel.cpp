/*
 * Chooses which of three views the order board's panel shows: an open order, a locked order's
 * countdown, or the closed restaurant. DisplayOrder and DisplayRestaurantClosed clear the last
 * view through HideAll, turn on their own, and set the flags that let OnUpdate or Tick refresh a
 * countdown. The button methods work from what that call left behind, and send requests to the
 * server or hand over to the pop-up. Waiting flags hold back a second request while one is out.
 * Until SetPopUp has run, the gold store, pearl payment and tutorial steps are skipped.
 */
#include "meta/orders/order_panel.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"
#include "meta/orders/order_board_card.h"
#include "meta/orders/order_board_pop_up.h"
#include "model/currencies/currencies_data.h"
#include "model/meta/meta_data.h"
#include "model/town/skip_time_formula.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/meta.h"

namespace brinvale {
namespace {

constexpr Color buttonEnabledColor{1, 1, 1, 1};
constexpr Color buttonDisabledColor{0.6f, 0.6f, 0.6f, 1};

}  // namespace

void OrderBoard_FishItem::SetItem(bool completed, bool catched, bool enableLine,
                                  const std::string& amount, const std::string& fishname,
                                  const std::string& fishLocation) {
    (void)catched;
    // False is the dark argument: a fish is shown lit even before one is caught, and the amount
    // and the check tell the progress.
    config.showFish(fishname, fishLocation, false);
    config.catchedAmount.SetText(amount);
    config.line.SetActive(enableLine);
    config.completedCheck.SetActive(completed);
}

void OrderBoard_FishItem::ToggleFish(bool enable) {
    config.toggleFish(enable);
}

void OrderBoard_OrderPanel::HideAll() {
    config.orderInfoPanel.SetActive(false);
    config.lockedOrderPanelGo.SetActive(false);
    config.closedRestaurantPanel.SetActive(false);
    config.activatedPearlPanel.SetActive(false);
    config.unactivatedPearlPanel.SetActive(false);
}

void OrderBoard_OrderPanel::DisplayOrder(const Order& order, OrderBoard_card& card,
                                         bool isScriptedOrder) {
    // A hidden panel keeps its earlier state, because the return comes before any field or view is
    // touched; the caller has to show the panel first.
    if (!Object().IsActiveInHierarchy()) return;
    HideAll();
    mustTick = false;
    currentOrder = order;
    hasOrder = true;
    currentOrderBoardCard = &card;
    mustUpdateOrderTimer = false;

    // -2 marks an open order and 1 or more a locked one, so 90 takes the countdown branch. With 0
    // or -1 neither branch runs and the panels stay hidden.
    if (order.available_in == -2) {
        // 3 of 3 and 5 of 4 count as complete, 2 of 4 does not. An order without fish also counts,
        // since all_of is true for an empty range.
        const bool complete = std::ranges::all_of(
            order.fishes, [](const OrderFish& fish) { return fish.caught >= fish.target; });
        config.deliverButton.SetColor(complete ? buttonEnabledColor : buttonDisabledColor);
        CheckPearlButtonStatus(order.pearl_used);
        // Has to follow CheckPearlButtonStatus, which would otherwise switch the pearl panel back
        // off: at exactly 30 orders, with no saved tutorial key, that method still treats the
        // pearl as closed.
        if (orderBoardPopUp &&
            orderBoardPopUp->OrdersCompletedInternalCounter() ==
                ORDERS_TO_BE_DELIVERED_TO_TRIGGER_PEARL_TUTORIAL &&
            !Prefs().HasKey(OrderBoardPopUp::ORDERBOARD_PEARL_MINITUTORIAL_SHOWN_PLAYER_PREF) &&
            order.pearl_used <= 0) {
            config.activatedPearlPanel.SetActive(true);
            config.unactivatedPearlPanel.SetActive(false);
            orderBoardPopUp->TriggerPearlMinitutorial();
        }
        config.trashCan.SetActive(!isScriptedOrder);
        config.orderInfoPanel.SetActive(true);
        // An open order on show ends the wait after a rejection, so IsRejecting turns false and
        // another can be sent. The countdown branch leaves the flag alone.
        waitingOrderReject = false;

        const bool normal = order.type == "normal";
        Resources& resources = GetEngine().resources;
        config.rewardAmount.SetText(NumberFormater::Format(order.reward));
        config.rewardIcon.SetSprite(resources.GetSprite(normal ? "icons/bucks" : "icons/gold"));
        config.rewardAmountFrame.SetSprite(
            resources.GetSprite(normal ? "ui/prize_frame" : "ui/prize_frame_vip"));
        config.vipOrderTag.SetActive(!normal);

        // Rows pair with fish by index and spare rows are hidden: given 4 rows and 2 fish, rows 0
        // and 1 are filled, with the line under row 0 alone.
        for (std::size_t i = 0; i < config.fishItems.size(); ++i) {
            OrderBoard_FishItem& item = *config.fishItems[i];
            const bool active = i < order.fishes.size();
            item.Object().SetActive(active);
            if (!active) continue;
            const OrderFish& fish = order.fishes[i];
            // A line only between two shown fish.
            item.SetItem(fish.caught >= fish.target, false, i + 1 < order.fishes.size(),
                         std::to_string(fish.caught) + "/" + std::to_string(fish.target),
                         fish.fish_name,
                         config.data.worldmap.fishLabList.GetFishLocation(fish.fish_name));
        }
    } else if (order.available_in >= 1) {
        config.lockedOrderPanelGo.SetActive(true);
        mustUpdateOrderTimer = true;
        // Fills the countdown at once, so that the texts of an earlier order are not seen until
        // the next update.
        OnUpdate();
    }
}

// The card keeps the time; the panel reads it afresh on each update and prices a negative timer as
// 0 seconds.
void OrderBoard_OrderPanel::OnUpdate() {
    if (!mustUpdateOrderTimer || !currentOrderBoardCard) return;
    config.lockedOrderTimer.SetText(currentOrderBoardCard->TimerText());
    config.goldAmount.SetText(NumberFormater::Format(
        SkipTimeFormula::CalculateFishGold(std::max(currentOrderBoardCard->InternalTimer(), 0))));
}

// Without the saved tutorial key, 30 delivered orders leave the pearl closed and 31 open it. The
// two conditions are exact opposites, so one panel is on and the other off after every call.
void OrderBoard_OrderPanel::CheckPearlButtonStatus(int pearlUsed) {
    const int orders = orderBoardPopUp ? orderBoardPopUp->RestaurantOrders() : 0;
    const bool shown =
        Prefs().HasKey(OrderBoardPopUp::ORDERBOARD_PEARL_MINITUTORIAL_SHOWN_PLAYER_PREF);
    const bool opened = orders > ORDERS_TO_BE_DELIVERED_TO_TRIGGER_PEARL_TUTORIAL || shown;
    config.activatedPearlPanel.SetActive(opened && pearlUsed != 1);
    config.unactivatedPearlPanel.SetActive(!opened || pearlUsed == 1);
}

void OrderBoard_OrderPanel::DisplayRestaurantClosed(int orderBoardTime) {
    config.data.meta.onRestaurantClosed.Raise();
    HideAll();
    // From here CurrentOrder returns null, and the fish, reject, skip and pearl presses do
    // nothing, although currentOrder still holds the old order.
    hasOrder = false;
    mustUpdateOrderTimer = false;
    config.closedRestaurantPanel.SetActive(true);
    internalTimerRestaurantClosed = std::max(orderBoardTime, 0);
    ShowRestaurantCountdown();
    mustTick = internalTimerRestaurantClosed > 0;
}

void OrderBoard_OrderPanel::ShowRestaurantCountdown() {
    config.restaurantOpensIn.SetText(
        StringsFormater::ToUpper(TimeSpanFormater(config.data.foundation.language)
                                     .DinamicFormatFromSeconds(internalTimerRestaurantClosed)));
    config.openRestaurantGoldAmount.SetText(
        NumberFormater::Format(SkipTimeFormula::CalculateFishGold(internalTimerRestaurantClosed)));
}

void OrderBoard_OrderPanel::Tick() {
    if (!mustTick) return;
    // It stops at nought: a countdown below it would show a negative time and price.
    internalTimerRestaurantClosed = std::max(internalTimerRestaurantClosed - 1, 0);
    ShowRestaurantCountdown();
    if (internalTimerRestaurantClosed == 0) mustTick = false;
}

void OrderBoard_OrderPanel::ToggleFishes(bool enable) {
    for (OrderBoard_FishItem* item : config.fishItems)
        if (item->Object().IsActive()) item->ToggleFish(enable);
}

void OrderBoard_OrderPanel::FishItemClicked(std::size_t index) {
    if (!hasOrder || index >= currentOrder.fishes.size()) return;
    config.data.meta.currentFishInfo.fish_name = currentOrder.fishes[index].fish_name;
    config.data.meta.onOpenFishInfoPopUp.Raise();
}

void OrderBoard_OrderPanel::RejectThisOrder() {
    using enum DictionaryKeys;
    // The dialog may outlast the panel, so its callback holds a Handle and tests it rather than
    // trusting a bare pointer.
    config.data.foundation.simpleDialogData.SetOptionsDialog(
        orderboard_reject_title, orderboard_reject_message,
        [self = Handle(this)] {
            if (self) self->ConfirmORderRejection();
        },
        SimpleDialog_YES, SimpleDialog_NO);
}

void OrderBoard_OrderPanel::ConfirmORderRejection() {
    if (waitingOrderReject || !hasOrder) return;
    config.server.OrderReject(currentOrder.order_id);
    waitingOrderReject = true;
}

void OrderBoard_OrderPanel::SkipOrdertime() {
    if (waitingForOrderSkipTimeResponse || !hasOrder || !currentOrderBoardCard) return;
    // Two seconds come off before pricing, and the server gets the same shortened figure: a timer
    // at 62 is priced and sent as 60, one at 1 as 0.
    const int seconds = std::max(currentOrderBoardCard->InternalTimer() - 2, 0);
    const int price = std::max(SkipTimeFormula::CalculateFishGold(seconds), 0);
    if (config.data.currencies.playerGold.Value < static_cast<unsigned>(price)) {
        if (orderBoardPopUp) orderBoardPopUp->CloseAndOpenGoldstore();
        return;
    }
    // Raised before the call, so that an answer arriving during it can still clear the flag
    // through SkipOrderResponseReceived.
    waitingForOrderSkipTimeResponse = true;
    config.server.OrderSkipTime(currentOrder.order_id, seconds, price);
}

void OrderBoard_OrderPanel::OpenRestaurantNow() {
    if (waitingForOpenRestaurantNowResponse) return;
    const int price = SkipTimeFormula::CalculateFishGold(internalTimerRestaurantClosed);
    if (price >= 0 && config.data.currencies.playerGold.Value < static_cast<unsigned>(price)) {
        if (orderBoardPopUp) orderBoardPopUp->CloseAndOpenGoldstore();
        return;
    }
    waitingForOpenRestaurantNowResponse = true;
    // Freezes the countdown while the request is out; DisplayRestaurantClosed starts it again if
    // there is time left.
    mustTick = false;
    config.server.OrderSkipDay(internalTimerRestaurantClosed, price);
}

void OrderBoard_OrderPanel::PayPearlClicked() {
    if (hasOrder && orderBoardPopUp) orderBoardPopUp->PearlClicked(currentOrder.order_id);
}

}  // namespace brinvale
