#pragma once

#include <string>
#include <vector>

#include "model/town/requirements.h"
#include "model/wire.h"

namespace brinvale {

/// The player's rod at a location.
struct Equipment {
    WIRE(int, level);
    WIRE(unsigned, max_power);
};

struct EquipmentUpgrade {
    WIRE(unsigned, level);  /// 0: there is no further level.
    WIRE(unsigned, max_power);
    WIRE(unsigned, bucks);           /// 0: not sold for bucks.
    WIRE(unsigned, gold);            /// 0: not sold for gold.
    WIRE(std::string, requirement);  /// An `UpgradeRequirement` as JSON text, or empty.
};

struct ScriptableEquipment {
    Equipment equipment;
};

struct ScriptableEquipmentUpgrade {
    EquipmentUpgrade upgrade;
};

struct EquipmentUpgradeRequirements {
    std::vector<UpgradeRequirementItem> requirements;
};

}  // namespace brinvale
