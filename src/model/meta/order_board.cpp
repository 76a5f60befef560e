/*
 * Stores a new order board, turns its countdowns into dates and looks up the selected order.
 */
#include "model/meta/order_board.h"

#include <algorithm>

namespace brinvale {

void Order::CalculateDate(const WallClock& clock) {
    available_in_date = SecondsFromNow(clock, available_in);
    requirementItems = RequirementsDecoder::GetRequirements(unlock_requirement);
    has_unlock_requirements = !requirementItems.empty();
}

void SOOrderBoard::SetOrderBoard(OrderBoardResponse board, const WallClock& clock) {
    // Replaces only the base part, so the selection and the flags survive. It must precede the
    // loop, which dates the orders just moved in.
    OrderBoardResponse::operator=(std::move(board));
    next_day_date = SecondsFromNow(clock, next_day);
    for (Order& order : orders) order.CalculateDate(clock);
}

const Order* SOOrderBoard::GetSelectedOrder() const {
    const auto found = std::ranges::find(orders, selectedOrderId, &Order::order_id);
    return found == orders.end() ? nullptr : &*found;
}

}  // namespace brinvale
