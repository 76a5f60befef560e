/*
 * Writes the "amount/capacity" labels over the fish tank and the wood storage. The tank's label is
 * rewritten on each call, while a rise in wood starts a transition that OnUpdate carries on frame
 * by frame.
 */
#include "town/buildings/building_labels.h"

#include "engine/ui/text.h"
#include "foundations/text/number_formater.h"
#include "model/town/buildings.h"

namespace brinvale {

void FishTankFishCounter::FishesNumberChanged() {
    const auto& tank = config.buildingsInfo.fish_tank;
    config.counterText.SetText(NumberFormater::Format(tank.fishes) + "/" +
                               NumberFormater::Format(tank.current_level.capacity));
}

WoodStorageAmountMapDisplay::WoodStorageAmountMapDisplay(Config config) : config(config) {
    // Starting at the present wood keeps the first label from counting up from zero.
    startingValue = currentValue = targetValue = static_cast<int>(config.playerWood.Value);
    UpdateStorage();
}

void WoodStorageAmountMapDisplay::UpdateStorage() {
    const int wood = static_cast<int>(config.playerWood.Value);
    if (wood > currentValue) {
        applyingTransition = true;
        currentTime = Now();
        // A rise during a count goes on from the number now shown, without a jump.
        startingValue = currentValue;
        targetValue = wood;
        return;
    }
    Show(wood);
}

void WoodStorageAmountMapDisplay::OnUpdate() {
    if (!applyingTransition) return;
    // At a pace of 0.9 the count lasts about 1.1 seconds; from 100 to 200 it shows about 145 after
    // half a second.
    const float t = (Now() - currentTime) * pace;
    currentValue = static_cast<int>(Lerp(static_cast<float>(startingValue),
                                         static_cast<float>(targetValue), std::min(t, 1.0f)));
    if (t >= 1) {
        applyingTransition = false;
        // Ends on the wood held now, which may differ from the target set at the start.
        currentValue = static_cast<int>(config.playerWood.Value);
    }
    Show(currentValue);
}

void WoodStorageAmountMapDisplay::Show(int wood) {
    config.textDisplay.SetText(
        NumberFormater::Format(wood) + "/" +
        NumberFormater::Format(config.buildings.wood_storage.current_level.wood_storage));
}

}  // namespace brinvale
