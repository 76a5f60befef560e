#pragma once

#include "fishing/fishing_needs.h"
#include "fishing/result/fish_caught_screen.h"
#include "fishing/result/fish_caught_screen_animations.h"

namespace brinvale {

class Flying3dManager;
struct FishingSession;

struct CatchResult {
    FishCaughtScreen& screen;
    /// For the scenes to show what a catch meant for a duel.
    FishCaughtScreen::DuelNotices duelNotices;
};

/// The catch screen, which leaves its middle free for the hanging fish.
CatchResult BuildCatchResult(SceneObject& canvas, Flying3dManager& flying, const FishingNeeds& data,
                             FishingSession& session,
                             RedRibbonAppearance ribbon = RedRibbonAppearance::ShowAfterLimit);

}  // namespace brinvale
