#pragma once

namespace brinvale {

class DailyDeal;
class FreeDealPanel;
class RewardedAdsManager;
class SceneObject;
struct ShopContext;

struct DealPanels {
    DailyDeal& daily;
    FreeDealPanel& free;
};

/// Lays both deals out on `page`. Their components go on `holder`, which stays active.
DealPanels BuildDeals(SceneObject& page, SceneObject& holder, const ShopContext& shop,
                      RewardedAdsManager& ads);

}  // namespace brinvale
