#pragma once

#include "model/town/requirements.h"
#include "model/wire.h"

namespace brinvale {

struct FogInfoNextLayer {
    WIRE(int, fog_layer);
    WIRE(UpgradeRequirement, option_1);
    WIRE(int, option_1_progress);
    WIRE(UpgradeRequirement, option_2);
    WIRE(UpgradeRequirement, option_3);
};

struct FogInfoResponse {
    WIRE(FogInfoNextLayer, next_layer);
};

/// How much of the town has been explored, and the three ways to explore more: reaching a goal,
/// paying bucks or gold, or paying pearls.
struct SOFogInfo {
    void SetFogInfo(const FogInfoResponse& reply);

    int fog_layer = 0;
    int next_fog_layer = 0;
    UpgradeRequirementItem option_1_req;
    int option_1_progress = 0;
    UpgradeRequirementItem option_2_req;
    UpgradeRequirementItem option_3_req;
};

}  // namespace brinvale
