#pragma once

#include <functional>

#include "economy/economy.h"
#include "foundations/screens/screens_manager.h"

namespace brinvale {

class CurrenciesExchanger;
struct GameData;

/// A scene's ScreensManager, which also answers other features' calls for the shop and the store.
ScreensManager& BuildScreenSwitcher(SceneObject& scene, GameData& data);

/// Whether the town has opened the sawmill, which puts wood on sale in the shop.
std::function<bool()> WoodUnlocked(const GameData& data);

/// What every playable scene shares on its effects canvas: the flying tokens and the fly-up
/// confirmation texts, with the exchanger that outlives the scene. Built first, for the views that
/// listen to the tokens.
Economy BuildEconomy(SceneObject& effects, GameData& data, CurrenciesExchanger& exchanger);

}  // namespace brinvale
