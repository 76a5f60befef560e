#pragma once

#include "engine/core/handle.h"

namespace brinvale {

class BundleDownloader;
class CurrenciesExchanger;
class ResourcesLoader;
class RewardedAdsManager;
class SceneLoader;
class SceneObject;
class ServerConnectionManager;
class SoundManager;
class StoreManager;
class TickerManager;
struct GameData;
struct GameSettings;
struct SOAssetBundleHolder;

/// The services that the first scene makes, which it and every scene after it hand to their
/// components. A restart makes some of them anew, so they are held by handle.
struct GameServices {
    Handle<SceneLoader> sceneLoader;
    Handle<TickerManager> ticker;
    Handle<SoundManager> sound;
    Handle<RewardedAdsManager> adverts;
    Handle<ServerConnectionManager> gateway;
    Handle<CurrenciesExchanger> exchanger;
    Handle<StoreManager> store;
    Handle<BundleDownloader> bundles;
};

/// What every scene is built from. All of it lasts the whole run.
struct SceneContext {
    GameData& data;
    ResourcesLoader& resourcesLoader;
    SOAssetBundleHolder& bundles;
    const GameSettings& settings;
    GameServices& services;
};

/// "AppManager": the managers that outlive it, and the loading screen.
void BuildFirstScene(SceneObject& scene, const SceneContext& context);
/// "FishingMode": all but the location, which is added to it.
void BuildFishingScene(SceneObject& scene, const SceneContext& context);
/// "brinvale"
void BuildTownScene(SceneObject& scene, const SceneContext& context);

}  // namespace brinvale
