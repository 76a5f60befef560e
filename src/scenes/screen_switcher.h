#pragma once

#include "economy/economy.h"
#include "foundations/screens/screen_catalogue.h"
#include "foundations/screens/screens_manager.h"

namespace brinvale {

class CurrenciesExchanger;
class FishGoldStoreScreen;
class ServerConnectionManager;
struct GameData;
struct SceneContext;

/// A scene's ScreensManager, which also answers other features' calls for the shop and the store.
ScreensManager& BuildScreenSwitcher(SceneObject& scene, GameData& data);

/// The screens that any playable scene may build, each by its key.
ScreenCatalogue PlayableScreens(const SceneContext& context, const Economy& economy,
                                ServerConnectionManager& gateway);

/// What every playable scene shares on its effects canvas: the flying tokens and the fly-up
/// confirmation texts, with the exchanger that outlives the scene. Built first, for the views that
/// listen to the tokens.
Economy BuildEconomy(SceneObject& effects, GameData& data, CurrenciesExchanger& exchanger);

}  // namespace brinvale
