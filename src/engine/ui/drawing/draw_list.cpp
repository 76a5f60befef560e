#include "engine/ui/drawing/draw_list.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphic.h"
#include "engine/world/drawable.h"

namespace brinvale {
namespace {

constexpr float faintest = 1.0f / 255;

void PaintTree(const SceneObject& object, Inherited inherited, Painter& painter) {
    inherited.Pass(object);
    if (inherited.alpha < faintest || inherited.clip.Width() <= 0 || inherited.clip.Height() <= 0) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            painter.MoveTo(object, inherited);
            graphic->Paint(painter);
        } else if (const auto* model = dynamic_cast<const Drawable*>(component.get())) {
            painter.MoveTo(object, inherited);
            painter.AddModel(*model);
        }
    }
    for (const SceneObject& child : object.Children()) {
        if (child.IsActive() && !child.Find<Canvas>()) PaintTree(child, inherited, painter);
    }
}

}  // namespace

void DrawList::Build(const Engine& engine, PictureStore& pictures, float displayScale) {
    Clear();
    Painter painter(*this, pictures, engine.ScreenSize(), displayScale);
    for (const Canvas* canvas : engine.ui.Canvases()) {
        PaintTree(canvas->Object(), Inherited::AtCanvas(canvas->Object()), painter);
    }
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    hidesWorld = false;
}

}  // namespace brinvale
