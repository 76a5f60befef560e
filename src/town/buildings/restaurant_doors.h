#pragma once

#include "foundations/ticker/ticker.h"

namespace brinvale {

struct SOOrderBoard;

/// Closes the diner's doors while no order is open or counting down, until the next day.
class RestaurantOpenCloseControl : public Ticker {
public:
    struct Config {
        SceneObject& restaurantDoors;
        const SOOrderBoard& orderBoard;
    };
    explicit RestaurantOpenCloseControl(Config config) : config(config) {}

    /// After each reply of the board.
    void CheckDoorsStatus();
    void OpenRestaurant();
    void CloseRestaurant();
    void CheckTimeLeft();
    /// The board is asked again once the game is back.
    void OnAppLooseFocus() { mustTick = false; }
    void Tick() override;

    bool IsOpen() const;

private:
    Config config;
    bool mustTick = false;
    float internalTimer = 0;
};

}  // namespace brinvale
