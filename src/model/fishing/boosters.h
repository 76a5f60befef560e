#pragma once

#include <string>

#include "model/wire.h"

namespace brinvale {

/// All three counts; a negative one was not sent.
struct BoostersInventory {
    WIRE(int, booster_weight, -1);
    WIRE(int, booster_bite, -1);
    WIRE(int, booster_speed, -1);
};

struct Booster {
    WIRE(std::string, booster_name);
    WIRE(int, amount);
};

/// The boosters the player owns and has switched on. Every setter ignores a negative count.
struct SOBoosters {
    void SetBoosters(const BoostersInventory& inventory);
    void SetBooster(const Booster& booster);
    void SetBoostersWeight(int count);
    void SetBoostersBite(int count);
    void SetBoostersSpeed(int count);

    int BoosterWeight = 0;
    int BoosterBite = 0;
    int BoosterSpeed = 0;
    bool weightActivated = false;
    bool biteActivated = false;
    bool speedActivated = false;
};

}  // namespace brinvale
