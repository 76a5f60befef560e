/*
 * Lights the dot when the stored date differs from the current deal's, and sets a timer to light
 * it again when the next deals are due. AddShopNotification repeats this check on four events, so
 * both the dot and the timer follow fresh data and a return to the app.
 */
#include "shop/deals/shop_main_ui_notification.h"

#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "model/shop/shop_data.h"
#include "model/startup/startup_data.h"
#include "shop/shop_needs.h"

namespace brinvale {

void ShopMainUINotification::CheckIfShowNotification() {
    const Deal& deal = config.playerDeals.DailyDeal;
    config.dot.SetActive(!Prefs().HasKey(lastDealsSeenKey) ||
                         Prefs().GetString(lastDealsSeenKey) != deal.deal_date);

    // Each check replaces the timer of the one before, so repeated events don't pile up calls.
    CancelCall(nextDeal);
    const double wait = SecondsUntil(GetEngine().device.wallClock, deal.next_deal_date);
    // A date already past gives a negative wait, say -30, which is raised to 0.
    nextDeal = CallAfter(static_cast<float>(std::max(wait, 0.0)),
                         &ShopMainUINotification::ShowNotificationAfterNextDeal);
}

void ShopMainUINotification::ShowNotificationAfterNextDeal() {
    config.dot.SetActive(true);
}

void AddShopNotification(SceneObject& holder, SceneObject& dot, const ShopNeeds& data) {
    auto& notification = holder.Add<ShopMainUINotification>({dot, data.shop.playerDeals});
    for (GameEvent* change :
         {&data.shop.onDealsAlreadySeen, &data.shop.shopItemsResponseReceivedEvent,
          &data.connection.userDataResponseEvent, &data.foundation.onAppRegainedFocus}) {
        Listen(*change, notification, &ShopMainUINotification::CheckIfShowNotification);
    }
}

}  // namespace brinvale
