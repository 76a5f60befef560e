#pragma once

#include <string>
#include <vector>

#include "model/wire.h"

namespace brinvale {

/// What an upgrade, a fog option or an order asks for; a negative number is not asked for.
struct UpgradeRequirement {
    WIRE(int, home, -1);
    WIRE(int, fish_lab, -1);
    WIRE(int, fish_market, -1);
    WIRE(int, restaurant, -1);
    WIRE(int, fish_tank, -1);
    WIRE(int, stars, -1);
    WIRE(std::string, fish);
    WIRE(int, restaurant_orders, -1);
    WIRE(int, bucks, -1);
    WIRE(int, crystals, -1);
    WIRE(int, gold, -1);
    WIRE(int, pearls, -1);
};

enum class UpgradeRequirementType {
    home,
    fish_market,
    fish_tank,
    fish_lab,
    stars,
    fish,
    bucks,
    crystals,
    pearls,
    gold,
    restaurant_orders,
    restaurant
};

struct UpgradeRequirementItem {
    bool operator==(const UpgradeRequirementItem&) const = default;

    UpgradeRequirementType type = UpgradeRequirementType::home;
    int value = 0;
    /// The name of the fish that must have been caught.
    std::string stringValue;
};

namespace RequirementsDecoder {

/// In the order in which the screens list them.
std::vector<UpgradeRequirementItem> GetRequirements(const UpgradeRequirement& record);

}  // namespace RequirementsDecoder

}  // namespace brinvale
