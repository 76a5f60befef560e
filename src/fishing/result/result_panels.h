#pragma once

#include "fishing/result/fish_caught_screen.h"

namespace brinvale {

class Flying3dManager;
class StarsBar;
class WeightIncremental;
struct SOSettings;

/// Above the fish: what it is, and how heavy.
struct CatchHeader {
    SceneObject& object;
    Text& name;
    WeightIncremental& weight;
    /// Inactive: the golden dress of the name banner.
    SceneObject& legendaryBatch;
    SceneObject& newSpecies;
};
CatchHeader BuildCatchHeader(SceneObject& screen, const SOSettings& settings);

/// Under the fish: its stars, and what became of it.
struct CatchCard {
    SceneObject& object;
    Animator& starIcon;
    Text& starCount;
    StarsBar& bar;
    Animator& ribbon;
    Text& gain;
    SceneObject& inTank;
    SceneObject& released;
    /// Inactive.
    SceneObject& pearlFound;
    FishCaughtScreen::DuelNotices duel;
};
CatchCard BuildCatchCard(SceneObject& screen, Flying3dManager& flying);

}  // namespace brinvale
