/*
 * Plays a finger on a canvas and places elements at known spots. Every input is followed by a
 * frame, so the interface has handled it before the test looks.
 */
#include "support/canvas_stage.h"

namespace brinvale {

CanvasStage::CanvasStage(float scaleFactor)
    : Stage({1000, 2000}), canvas(scene.AddChild("Canvas")) {
    canvas.Add<Canvas>({.scaleFactor = scaleFactor});
}

SceneObject& CanvasStage::AddBox(SceneObject& parent, std::string name, Rect area) {
    // The placement wants a size and a centre: an area from 100,200 to 300,260 becomes 200 by 60
    // around 200,230.
    return parent.AddChild(std::move(name),
                           Placement::Around(anchors::bottomLeft, area.Size(), area.Center()));
}

void CanvasStage::Press(Vector2 position) {
    // Remembered so that Release lifts the finger where it last was.
    engine.input.Press(finger = position);
    RunFrame();
}

void CanvasStage::MoveTo(Vector2 position) {
    engine.input.Move(finger = position);
    RunFrame();
}

void CanvasStage::Release() {
    engine.input.Release(finger);
    RunFrame();
}

void CanvasStage::Tap(Vector2 position) {
    Press(position);
    Release();
}

Rect ScreenRectOf(SceneObject& element) {
    const Rect rect = element.Frame().WorldRect();
    return {glm::round(rect.min), glm::round(rect.max)};
}

std::ostream& operator<<(std::ostream& stream, const Rect& rect) {
    return stream << rect.min.x << ',' << rect.min.y << " to " << rect.max.x << ',' << rect.max.y;
}

}  // namespace brinvale
