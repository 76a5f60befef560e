#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class Text;
struct SOBuildings;

/// "fish/capacity" over the tank.
class FishTankFishCounter : public Component {
public:
    struct Config {
        Text& counterText;
        const SOBuildings& buildingsInfo;
    };
    explicit FishTankFishCounter(Config config) : config(config) { FishesNumberChanged(); }

    void FishesNumberChanged();

private:
    Config config;
};

/// "wood/capacity" over the storage. A rise is counted up; a fall shows at once, and the label
/// keeps counting from the highest wood it has shown.
class WoodStorageAmountMapDisplay : public Component {
public:
    /// Of the count up, a second.
    static constexpr float pace = 0.9f;

    struct Config {
        Text& textDisplay;
        const UintVariable& playerWood;
        const SOBuildings& buildings;
    };
    explicit WoodStorageAmountMapDisplay(Config config);

    void UpdateStorage();

private:
    void OnUpdate() override;
    void Show(int wood);

    Config config;
    int startingValue = 0;
    int currentValue = 0;
    int targetValue = 0;
    float currentTime = 0;
    bool applyingTransition = false;
};

}  // namespace brinvale
