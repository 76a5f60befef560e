/*
 * Turns a record with one field for each kind of requirement into a list of those asked for.
 */
#include "model/town/requirements.h"

namespace brinvale {

std::vector<UpgradeRequirementItem> RequirementsDecoder::GetRequirements(
    const UpgradeRequirement& record) {
    using enum UpgradeRequirementType;
    std::vector<UpgradeRequirementItem> items;
    const auto add = [&](UpgradeRequirementType type, int value) {
        // 0 passes and is listed; only negative values are left out.
        if (value >= 0) items.push_back({type, value});
    };
    // The order of these calls matters beyond display: `SOFogInfo::SetFogInfo` takes the first
    // item.
    add(home, record.home);
    add(fish_tank, record.fish_tank);
    add(fish_market, record.fish_market);
    add(restaurant, record.restaurant);
    add(fish_lab, record.fish_lab);
    add(stars, record.stars);
    if (!record.fish.empty()) items.push_back({fish, 0, record.fish});
    add(gold, record.gold);
    add(bucks, record.bucks);
    add(crystals, record.crystals);
    add(pearls, record.pearls);
    add(restaurant_orders, record.restaurant_orders);
    return items;
}

}  // namespace brinvale
