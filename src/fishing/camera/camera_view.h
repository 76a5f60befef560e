#pragma once

namespace brinvale {

class Camera;
class FishingModeLightsManager;
class SceneObject;
struct FishingSession;
struct GameData;

/// The main camera of the fishing scene, with its moves and its lens flares.
Camera& BuildFishingCamera(SceneObject& scene, GameData& data, FishingSession& session);

/// The lights that take over once the location has been added.
FishingModeLightsManager& BuildFishingLights(SceneObject& scene, GameData& data);

}  // namespace brinvale
