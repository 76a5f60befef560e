/*
 * Projects a town point to the screen and moves the element there, once when a target is set and
 * again after each update.
 */
#include "town/buildings/track_3d_pos.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace brinvale {

void Track3dPosToUIPos::SetTargetTransform(SceneObject& object) {
    target = object;
    mode = Mode::Normal;
    SetPosition();
}

void Track3dPosToUIPos::SetVerticalTargetTransform(SceneObject& object) {
    target = object;
    mode = Mode::Vertical;
    SetPosition();
}

void Track3dPosToUIPos::SetPosition() {
    if (!target) return;
    Vector2 point = config.camera.WorldToScreenPoint(target->Position());
    // Vertical mode follows only the target's height and stays in the middle of the screen.
    if (mode == Mode::Vertical) point.x = GetEngine().ScreenSize().x / 2;
    const float scale = config.canvas.ScaleFactor();
    // Pixels become canvas units: 500 pixels at a scale of 2 are 250.
    Vector2 place = point / scale;
    if (config.keepBelow > 0) {
        const RectTransform& frame = Object().Frame();
        // The highest pivot position that keeps the upper edge clear: 960 units high, 60 kept
        // free, height 100 and pivot 0.5 give 850.
        const float top = GetEngine().ScreenSize().y / scale - config.keepBelow -
                          frame.SizeDelta().y * (1 - frame.Pivot().y);
        place.y = std::min(place.y, top);
    }
    Object().Frame().SetAnchoredPosition(place);
}

}  // namespace brinvale
