#pragma once

#include "fishing/fishing_needs.h"

namespace brinvale {

class GameEvent;
class SceneObject;
struct FishingSession;

struct FightView {
    /// The counterpart of GameData's `onFishCatched`.
    GameEvent& onFishScaped;
};

/// The fight, from the bite to the catch or the escape.
FightView BuildFight(SceneObject& canvas, const FishingNeeds& data, FishingSession& session);

}  // namespace brinvale
