#pragma once

namespace brinvale {

class GameEvent;
class SceneObject;
struct FishingSession;
struct GameData;

struct FightView {
    /// The counterpart of GameData's `onFishCatched`.
    GameEvent& onFishScaped;
};

/// The fight, from the bite to the catch or the escape.
FightView BuildFight(SceneObject& canvas, GameData& data, FishingSession& session);

}  // namespace brinvale
