#pragma once

#include "duels/duels_needs.h"
#include "foundations/kit/buttons.h"

namespace brinvale {

class ResourcesLoader;
class SceneObject;
class SpinRewardMachine;
class SpinRewardMachinePopUp;
class TokenDelivery;

struct RewardReel {
    SpinRewardMachinePopUp& popUp;
    SpinRewardMachine& machine;
    /// The start button; the duel's reel is wired to it already.
    ui::ButtonWidget spin;
};

/// A reward reel in a pop-up, the duel's in blue or the premium one in gold.
RewardReel BuildRewardReel(SceneObject& popUps, const DuelsNeeds& data, TokenDelivery& tokens,
                           ResourcesLoader& resources, bool premium);

}  // namespace brinvale
