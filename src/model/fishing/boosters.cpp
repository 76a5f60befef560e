/*
 * Takes over booster counts, either all three at once or one by name. Both ways end in the
 * per-booster setters, where negative counts are dropped.
 */
#include "model/fishing/boosters.h"

namespace brinvale {

void SOBoosters::SetBoosters(const BoostersInventory& inventory) {
    // Fields that were not sent hold -1, so an inventory with only a weight of 3 leaves the other
    // two counts as they were.
    SetBoostersWeight(inventory.booster_weight);
    SetBoostersBite(inventory.booster_bite);
    SetBoostersSpeed(inventory.booster_speed);
}

void SOBoosters::SetBooster(const Booster& booster) {
    if (booster.booster_name == "booster_weight") SetBoostersWeight(booster.amount);
    if (booster.booster_name == "booster_bite") SetBoostersBite(booster.amount);
    if (booster.booster_name == "booster_speed") SetBoostersSpeed(booster.amount);
}

void SOBoosters::SetBoostersWeight(int count) {
    if (count >= 0) BoosterWeight = count;
}

void SOBoosters::SetBoostersBite(int count) {
    if (count >= 0) BoosterBite = count;
}

void SOBoosters::SetBoostersSpeed(int count) {
    if (count >= 0) BoosterSpeed = count;
}

}  // namespace brinvale
