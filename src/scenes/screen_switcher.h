#pragma once

#include "foundations/screens/screens_manager.h"

namespace brinvale {

struct GameData;

/// A scene's ScreensManager, which also answers other features' calls for the shop and the store.
ScreensManager& BuildScreenSwitcher(SceneObject& scene, GameData& data);

}  // namespace brinvale
