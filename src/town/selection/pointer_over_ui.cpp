/*
 * Tests the point where a touch begins against the enabled canvases and stores the result, which
 * stands until another touch begins and so can still be read when this one ends.
 */
#include "town/selection/pointer_over_ui.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "foundations/layout/screen_variables.h"

namespace brinvale {

void PointerOverUI::OnUpdate() {
    const auto& touch = GetEngine().input.FirstTouch();
    if (!touch || touch->phase != TouchPhase::Began) return;
    bool over = false;
    for (const Canvas* canvas : GetEngine().ui.Canvases()) {
        over |= canvas->IsActiveAndEnabled() &&
                canvas->ObjectAt(touch->position, 1u << IsRaycastOverUI::ignoreRaycastLayer);
    }
    isOverUI.SetValue(over);
}

}  // namespace brinvale
