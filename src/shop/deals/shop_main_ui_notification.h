#pragma once

#include "engine/core/component.h"
#include "shop/shop_needs.h"

namespace brinvale {

struct SODeals;

/// The preference that holds the date of the deals that were last looked at.
inline constexpr char lastDealsSeenKey[] = "last_deals_seen";

/// Shows a dot while today's deals have not been seen.
class ShopMainUINotification : public Component {
public:
    struct Config {
        SceneObject& dot;
        const SODeals& playerDeals;
    };
    explicit ShopMainUINotification(Config config) : config(config) {}

    void CheckIfShowNotification();
    void ShowNotificationAfterNextDeal();

private:
    void OnStart() override { CheckIfShowNotification(); }

    Config config;
    CallId nextDeal{};
};

/// `holder` stays active.
void AddShopNotification(SceneObject& holder, SceneObject& dot, const ShopNeeds& data);

}  // namespace brinvale
