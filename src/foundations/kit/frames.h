#pragma once

#include "foundations/kit/buttons.h"
#include "foundations/screens/screen_animation.h"

namespace brinvale::ui {

struct PopUpWidget {
    /// Stays active: the place for the pop-up's component and its listeners.
    SceneObject& holder;
    /// Inactive until opened, and as high as its content. It carries the pop-up's name.
    SceneObject& window;
    UIAnimations& animations;
    Text& title;
    /// A column.
    SceneObject& body;
    /// A row for buttons, which takes no room while empty.
    SceneObject& footer;
    /// Wire it, or deactivate it.
    IconButtonWidget close;
};
/// A cream window with a title bar, over a veil of its own.
PopUpWidget PopUp(SceneObject& canvas, const std::string& name, Caption title, float width = 980);

struct ScreenWidget {
    /// Stays active: the place for the screen's component and its listeners.
    SceneObject& holder;
    /// Inactive while the screen is closed. It carries the screen's name.
    SceneObject& popUp;
    ScreenAnimation& animation;
    Text& title;
    /// All the cream between the two bars; lay it out by anchors.
    SceneObject& body;
    /// The bar at the foot. The close button is in its middle; its ends are free.
    SceneObject& footer;
    IconButtonWidget close;
};
/// A screen that covers everything but the status bar, which lies on a higher canvas.
ScreenWidget FullScreen(SceneObject& canvas, const std::string& name, Caption title);

}  // namespace brinvale::ui
