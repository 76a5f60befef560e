#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundations/data/game_event.h"
#include "model/town/equipment.h"

namespace brinvale {

/// The duel that the player fishes for.
struct FishingDuel {
    std::string id;
    /// The gear that the duel lends, if it lends any.
    std::optional<Equipment> lentGear;
    /// False once the duel has finished, though the player may still be in its scene.
    bool goesOn = true;
};

/// Where the player fishes, and for which duel. The scenes answer both from the state of the duel,
/// which fishing does not see, and pass on what the duel announces that fishing hears. Unfilled, it
/// is nowhere and without a duel.
struct FishingPlace {
    /// The location fished: the duel's own while one is played.
    std::function<std::string()> location = [] { return std::string(); };
    /// The duel fished for, while one is played.
    std::function<std::optional<FishingDuel>()> duel = [] { return std::optional<FishingDuel>(); };
    /// The location of the duel being found or played; empty when there is none.
    std::function<std::string()> duelLocation = [] { return std::string(); };
    /// How many duels the player may still start for free.
    std::function<int()> freeDuels = [] { return 0; };
    /// Shows on the catch screen what the catch meant for the duel being fished, if one is; true
    /// when it set a new record for the duel. The scenes set it once the screen is built.
    std::function<bool()> showDuelCatch;

    /// Raised by fishing: the player asks for a duel.
    GameEvent openDuels;
    /// Raised by the scenes: the kind of play has changed, or the duel has finished.
    GameEvent playChanged;
    GameEvent duelFinished;
};

}  // namespace brinvale
