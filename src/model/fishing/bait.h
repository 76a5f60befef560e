#pragma once

#include <string>
#include <vector>

#include "foundations/data/game_event.h"
#include "model/wire.h"

namespace brinvale {

struct Bait {
    WIRE(std::string, bait_name);
    WIRE(int, amount);  /// -1: not counted, as a duel's bait.
};

/// The bait on the hook.
struct SelectedBait {
    void SetBait(Bait newBait);
    /// The last unit takes the name with it, after the listeners have seen which bait ran out.
    void SetAmount(int amount);

    Bait bait;
    GameEvent onSelectedBaitUpdated;
};

/// The baits that can be used where the player is fishing.
struct LocationBaitList {
    std::vector<Bait> baits;
};

}  // namespace brinvale
