#pragma once

#include "engine/ui/canvas.h"
#include "support/stage.h"

#include <ostream>

namespace brinvale {

/// A stage with a canvas on a screen of 1000 by 2000, and a finger.
class CanvasStage : public Stage {
public:
    explicit CanvasStage(float scaleFactor = 1);

    /// An element that covers the area, given from its parent's lower-left corner.
    static SceneObject& AddBox(SceneObject& parent, std::string name, Rect area);

    // Each plays the frames that it takes.
    void Press(Vector2 position);
    void MoveTo(Vector2 position);
    void Release();
    void Tap(Vector2 position);

    SceneObject& canvas;

private:
    Vector2 finger{0};
};

/// Rounded to whole pixels, for comparing.
Rect ScreenRectOf(SceneObject& element);
std::ostream& operator<<(std::ostream& stream, const Rect& rect);

}  // namespace brinvale
