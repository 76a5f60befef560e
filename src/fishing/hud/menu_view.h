#pragma once

#include "fishing/fishing_needs.h"

namespace brinvale {

class SceneObject;
struct FishingSession;

/// The places of the fishing screen's main interface. All of them slide away together.
struct MainMenu {
    /// Columns down the right and the left side, and the place right of the main button. They are
    /// for ui::MenuButton and the like, and show in normal play only.
    SceneObject& screens;
    SceneObject& offers;
    SceneObject& corner;
    /// What stands for them in a duel.
    SceneObject& duelTop;
    SceneObject& duelBottom;
    /// The place left of the main button, and a column above the right corner.
    SceneObject& bait;
    SceneObject& boosters;
};

MainMenu BuildMainMenu(SceneObject& canvas, const FishingNeeds& data, FishingSession& session);

}  // namespace brinvale
