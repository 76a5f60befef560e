#pragma once

namespace brinvale {

class SceneObject;
struct CatchResult;
struct FishingPlace;
struct GameData;

/// Answers fishing's record of where it fishes and for which duel from the state of the duel, and
/// passes on what the duel announces that fishing hears. The relays live on `owner`.
void FollowTheDuel(FishingPlace& place, SceneObject& owner, GameData& data);

/// Shows on the catch screen what a catch meant for the duel being fished.
void AddDuelCatchNotices(const CatchResult& result, FishingPlace& place, GameData& data);

}  // namespace brinvale
