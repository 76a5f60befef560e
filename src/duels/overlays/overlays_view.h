#pragma once

#include "duels/duels_needs.h"

namespace brinvale {

class DuelsOperations;
class GameEvent;
class SceneObject;

/// What the fishing scene tells the duels of an attempt.
struct DuelAttemptEvents {
    GameEvent& castStarted;
    /// The catch result has been left, or the attempt ended without one.
    GameEvent& attemptEnded;
};

/// The scores and the countdown in the top rail, the give-up button in the bottom one.
void BuildDuelOverlays(SceneObject& top, SceneObject& bottom, const DuelsNeeds& data,
                       DuelsOperations& server, const DuelAttemptEvents& attempt);

}  // namespace brinvale
