#pragma once

#include "fishing/fishing_needs.h"

namespace brinvale {

class FishingOperations;

class ResourcesLoader;
class SceneObject;
struct FishingSession;

/// The bait button, which fills `buttonPlace`, and the pop-up that it opens.
void BuildBaits(SceneObject& buttonPlace, SceneObject& popUpCanvas, const FishingNeeds& data,
                FishingOperations& server, FishingSession& session, ResourcesLoader& resources);

}  // namespace brinvale
