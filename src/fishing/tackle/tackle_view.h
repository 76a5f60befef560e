#pragma once

namespace brinvale {

class ResourcesLoader;
class SceneObject;
struct FishingSession;
struct GameData;

/// All that moves over the water in an attempt: rod, float, line and fish, with their sounds.
void BuildTackle(SceneObject& scene, GameData& data, FishingSession& session,
                 ResourcesLoader& loader);

}  // namespace brinvale
