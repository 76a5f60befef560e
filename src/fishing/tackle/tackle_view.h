#pragma once

#include "fishing/fishing_needs.h"

namespace brinvale {

class ResourcesLoader;
class SceneObject;
struct FishingSession;

/// All that moves over the water in an attempt: rod, float, line and fish, with their sounds.
void BuildTackle(SceneObject& scene, const FishingNeeds& data, FishingSession& session,
                 ResourcesLoader& loader);

}  // namespace brinvale
