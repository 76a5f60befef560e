#pragma once

#include "fishing/fishing_needs.h"

namespace brinvale {

class Camera;
class FishingModeLightsManager;
class SceneObject;
struct FishingSession;
struct FishingPlace;

/// The main camera of the fishing scene, with its moves and its lens flares.
Camera& BuildFishingCamera(SceneObject& scene, const FishingNeeds& data, FishingSession& session);

/// The lights that take over once the location has been added.
FishingModeLightsManager& BuildFishingLights(SceneObject& scene, const FishingNeeds& data,
                                             const FishingPlace& place);

}  // namespace brinvale
