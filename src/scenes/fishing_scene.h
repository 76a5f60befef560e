#pragma once

namespace brinvale {

class SceneObject;
struct GameData;

/// The scene "FishingMode": the water, the tackle, and every screen that opens over them.
void BuildFishingScene(SceneObject& scene, GameData& data);

}  // namespace brinvale
