#pragma once

#include "fishing/fishing_needs.h"
#include "fishing/result/fish_caught_screen_animations.h"

namespace brinvale {

class FishCaughtScreen;
class Flying3dManager;
struct FishingSession;

/// The catch screen, which leaves its middle free for the hanging fish.
FishCaughtScreen& BuildCatchResult(
    SceneObject& canvas, Flying3dManager& flying, const FishingNeeds& data, FishingSession& session,
    RedRibbonAppearance ribbon = RedRibbonAppearance::ShowAfterLimit);

}  // namespace brinvale
