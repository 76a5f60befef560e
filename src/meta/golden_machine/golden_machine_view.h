#pragma once

#include "economy/economy.h"
#include "meta/meta_needs.h"

namespace brinvale {

class GoldenMachinePopUp;
class MetaOperations;
class RewardedAdsManager;
class SceneObject;

/// The machine's window on the pop-ups canvas, and its button at the top of a main-interface
/// column, which opens it.
GoldenMachinePopUp& BuildGoldenMachine(SceneObject& popUps, SceneObject& column,
                                       const MetaNeeds& data, const Economy& economy,
                                       MetaOperations& server, RewardedAdsManager& ads);

}  // namespace brinvale
