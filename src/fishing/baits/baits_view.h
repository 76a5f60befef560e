#pragma once

namespace brinvale {

class FishingOperations;

class ResourcesLoader;
class SceneObject;
struct FishingSession;
struct GameData;

/// The bait button, which fills `buttonPlace`, and the pop-up that it opens.
void BuildBaits(SceneObject& buttonPlace, SceneObject& popUpCanvas, GameData& data,
                FishingOperations& server, FishingSession& session, ResourcesLoader& resources);

}  // namespace brinvale
