#pragma once

#include <string>
#include <vector>

#include "model/wire.h"

namespace brinvale {

class LanguageDictionaryDefinition;

struct LocationFishItem {
    WIRE(std::string, name);
    WIRE(std::string, bait_name);
    WIRE(unsigned, stars);  /// The player's record; 0: never caught.
    WIRE(unsigned, level);
    WIRE(bool, is_legendary);
    std::string name_localized{};
};

/// The fish of the player's location.
struct LocationFishList {
    void SetFishesList(std::vector<LocationFishItem> newFishes,
                       const LanguageDictionaryDefinition& language);

    std::vector<LocationFishItem> fishes;
    bool legendaryUnlocked = false;
    int totalCaught = 0;
};

}  // namespace brinvale
