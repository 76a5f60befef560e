#pragma once

#include "duels/duels_needs.h"
#include "duels/overlays/duel_middle_panels.h"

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
/// Both players' fish panels below them, and the label of an end that came while fishing.
/// `overlay` stays in view while the player fishes.
void BuildDuelOverlays(SceneObject& top, SceneObject& bottom, SceneObject& overlay,
                       const DuelsNeeds& data, DuelsOperations& server,
                       const DuelAttemptEvents& attempt, const DuelFishMaker& liveFish);

/// What the top bar's forms show and hide.
struct DuelBarPlaces {
    /// The row of balances.
    SceneObject& counters;
    SceneObject& goldPlus;
    SceneObject& bucksPlus;
    /// Where the scene has one.
    SceneObject* settingsGear = nullptr;
};

/// The top bar's forms: a dark bar behind the balances while matchmaking, and both players' flags,
/// names and avatars in place of the balances in a duel. In normal play alone the plus signs and
/// the settings button show.
void BuildDuelStatusBar(SceneObject& bar, const DuelBarPlaces& places, const DuelsNeeds& data);

}  // namespace brinvale
