/*
 * Shows the door object while the restaurant is closed and hides it while open. The orders decide
 * which; once closed, a tick counts down to the next day and the wall clock confirms it before the
 * doors open.
 */
#include "town/buildings/restaurant_doors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "model/dates.h"
#include "model/meta/order_board.h"

namespace brinvale {

void RestaurantOpenCloseControl::CheckDoorsStatus() {
    const bool open = std::ranges::any_of(config.orderBoard.orders, [](const Order& order) {
        // An available_in of -2 or from 0 up keeps the doors open, -1 does not. An empty board
        // closes them.
        return !order.has_unlock_requirements &&
               (order.available_in == -2 || order.available_in >= 0);
    });
    if (open) {
        OpenRestaurant();
    } else {
        CloseRestaurant();
    }
}

bool RestaurantOpenCloseControl::IsOpen() const {
    return !config.restaurantDoors.IsActive();
}

void RestaurantOpenCloseControl::OpenRestaurant() {
    config.restaurantDoors.SetActive(false);
    mustTick = false;
}

void RestaurantOpenCloseControl::CloseRestaurant() {
    config.restaurantDoors.SetActive(true);
    internalTimer = static_cast<float>(config.orderBoard.next_day);
    mustTick = true;
}

void RestaurantOpenCloseControl::Tick() {
    if (!mustTick) return;
    internalTimer -= 1;
    // The ticks are only an estimate, so CheckTimeLeft measures again: with 90 seconds left the
    // timer restarts at 90, with 0.4 it floors to 0 and opens.
    if (internalTimer <= 0) CheckTimeLeft();
}

void RestaurantOpenCloseControl::CheckTimeLeft() {
    internalTimer = static_cast<float>(
        std::floor(SecondsUntil(GetEngine().device.wallClock, config.orderBoard.next_day_date)));
    if (internalTimer <= 0) OpenRestaurant();
}

}  // namespace brinvale
