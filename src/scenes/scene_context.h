#pragma once

namespace brinvale {

class ResourcesLoader;
class SceneObject;
struct GameData;
struct GameSettings;
struct SOAssetBundleHolder;

/// What every scene is built from. All of it lasts the whole run.
struct SceneContext {
    GameData& data;
    ResourcesLoader& resourcesLoader;
    SOAssetBundleHolder& bundles;
    const GameSettings& settings;
};

/// "AppManager": the managers that outlive it, and the loading screen.
void BuildFirstScene(SceneObject& scene, const SceneContext& context);
/// "FishingMode": all but the location, which is added to it.
void BuildFishingScene(SceneObject& scene, const SceneContext& context);
/// "brinvale"
void BuildTownScene(SceneObject& scene, const SceneContext& context);

}  // namespace brinvale
