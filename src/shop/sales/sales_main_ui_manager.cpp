/*
 * Keeps a sale's label and button in step with the time left until its start and end.
 * CheckTimeLeft works out both numbers from the dates and stores them in the shared SOSale; ticks
 * then lower them there, and both paths end in CheckSalesStatus, which derives the display afresh.
 */
#include "shop/sales/sales_main_ui_manager.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "model/shop/deals.h"
#include "shop/offers/offer_button.h"
#include "shop/offers/offer_window.h"

namespace brinvale {

// By the dates, since nothing was counted while another scene was showing.
void SalesMainUIManager::OnStart() {
    CallAfter(0.1f, &SalesMainUIManager::CheckTimeLeft);
}

void SalesMainUIManager::Tick() {
    if (!counterMustBeActivated) return;
    // At a step of 1, StartsIn 1 and EndsIn 61 become 0 and 60, and CheckSalesStatus then turns
    // the announced sale into an active one.
    for (int* left : {&config.saleStatus.StartsIn, &config.saleStatus.EndsIn}) {
        if (*left > 0) *left -= config.smallCounterDelayCheck;
    }
    CheckSalesStatus();
}

void SalesMainUIManager::CheckSalesStatus() {
    SOSale& sale = config.saleStatus;
    const bool announced = sale.StartsIn > 0;
    const bool active = !announced && sale.EndsIn > 0;
    if (announced && sale.StartsIn <= offerCountWindow) counterMustBeActivated = true;
    if ((announced || active) && sale.EndsIn <= offerCountWindow) counterMustBeActivated = true;

    const SOPacksStatus& packs = config.packsStatus;
    const bool packShows =
        packs.starterPack.active || packs.locationPack.active || packs.scheduledPack.active;
    if (active && !packShows) {
        config.saleButton.ShowUntil(sale.saleEndsInDate);
    } else {
        config.saleButton.Hide();
    }
    config.saleLabel.SetActive(active);
    // Stores the new state and compares it with the old one, so listeners hear of a change once
    // and not at each tick.
    if (std::exchange(sale.saleIsActive, active) != active) onSaleChanged.Invoke();
}

void SalesMainUIManager::CheckTimeLeft() {
    const WallClock& clock = GetEngine().device.wallClock;
    SOSale& sale = config.saleStatus;
    sale.StartsIn = std::max(-1, WholeSecondsUntil(clock, sale.saleStartsInDate));
    sale.EndsIn = std::max(-1, WholeSecondsUntil(clock, sale.saleEndsInDate));
    CheckSalesStatus();
}

void SalesMainUIManager::OnAppLosedFocus() {
    config.saleButton.HideAtOnce();
}

}  // namespace brinvale
