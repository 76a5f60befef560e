#pragma once

#include <string>
#include <vector>

#include "model/dates.h"
#include "model/town/requirements.h"
#include "model/wire.h"

namespace brinvale {

struct OrderFish {
    WIRE(std::string, fish_name);
    WIRE(int, target);
    WIRE(int, caught);
};

/// The fish that a guest of the restaurant asks for.
struct Order {
    void CalculateDate(const WallClock& clock);

    WIRE(std::string, order_id);
    WIRE(std::string, type);  /// "normal" or "vip".
    WIRE(int, reward);
    WIRE(std::string, reward_type);
    WIRE(int, pearl_used);
    WIRE(std::vector<OrderFish>, fishes);
    /// Seconds until it opens; -1: locked without a countdown; -2: open.
    WIRE(int, available_in, -2);
    WIRE(UpgradeRequirement, unlock_requirement);

    DateTime available_in_date{};
    std::vector<UpgradeRequirementItem> requirementItems{};
    bool has_unlock_requirements = false;
};

struct OrderBoardResponse {
    WIRE(std::vector<Order>, orders);
    WIRE(int, next_day);  /// Seconds until a closed restaurant reopens.
};

struct SOOrderBoard : OrderBoardResponse {
    void SetOrderBoard(OrderBoardResponse board, const WallClock& clock);
    /// Null when `selectedOrderId` is not on the board. Good until the next board arrives.
    const Order* GetSelectedOrder() const;

    DateTime next_day_date;
    std::string selectedOrderId;
    /// A delivered order's reward waits in the town.
    bool can_collect = false;
    int reward = 0;
    std::string reward_type;
    /// Some order has all its fish.
    bool order_complete = false;
    /// The last catch counted towards an order.
    bool fish_in_order = false;
    /// A delivery was made while fishing, and has yet to be shown in the town.
    bool herbMustWalk = false;
    bool accountJustRecovered = false;
};

}  // namespace brinvale
