/*
 * Flattens the interface into one list of triangles and batches. Build walks down from each
 * canvas, and a Painter bound to this list appends what the graphics and models paint. What was
 * painted is mixed into the fingerprint along the way, except for looping graphics and shines,
 * whose index ranges are noted instead. The mixers work on the fingerprint in place, so the order
 * of the walk counts.
 */
#include "engine/ui/drawing/draw_list.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/maths/fingerprint.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shine_effect.h"
#include "engine/world/drawable.h"

#include <algorithm>
#include <span>

namespace brinvale {
namespace {

// One step of the eight-bit alpha that a vertex stores.
constexpr float faintest = 1.0f / 255;

bool LoopsForEver(const SceneObject& object) {
    const auto* animator = object.Find<Animator>();
    return animator && animator->PlaysLoop();
}

/// What a graphic painted, and where it went. One that hides the whole world clears what came
/// before it, its own vertices aside.
void Remember(const DrawList& list, std::size_t firstVertex, Mixer& mixer) {
    const std::span<const DrawList::Vertex> vertices(list.vertices);
    // The painter may have cleared the list since firstVertex was taken. If that was 40 and 4
    // vertices are left, the span starts at 4 and is empty, where a start of 40 would lie past the
    // end.
    mixer.AddAll(vertices.subspan(std::min(firstVertex, vertices.size())));
    // Vertices do not say which page they read, so the page goes in too.
    if (!list.batches.empty()) mixer.Add(list.batches.back().page);
}

void PaintTree(const SceneObject& object, Inherited inherited, bool looping, DrawList& list,
               Painter& painter) {
    // `inherited` is a copy, so what this object adds reaches its children but not its siblings.
    inherited.Pass(object);
    if (inherited.alpha < faintest || inherited.clip.Width() <= 0 || inherited.clip.Height() <= 0) {
        return;
    }
    // A loop on a parent can move everything below it, so the flag is handed down and never reset
    // on the way.
    looping = looping || LoopsForEver(object);
    Mixer mixer(list.fingerprint);
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            painter.MoveTo(object, inherited);
            const std::size_t firstVertex = list.vertices.size();
            const std::size_t firstIndex = list.indices.size();
            graphic->Paint(painter);
            if (!looping && !dynamic_cast<const ShineEffect*>(graphic)) {
                Remember(list, firstVertex, mixer);
            } else if (firstIndex < list.indices.size()) {
                // With 30 indices before painting and 36 after, this notes {30, 6}. A graphic that
                // added no index leaves no entry.
                list.looping.push_back({firstIndex, list.indices.size() - firstIndex});
            }
        } else if (const auto* model = dynamic_cast<const Drawable*>(component.get())) {
            painter.MoveTo(object, inherited);
            painter.AddModel(*model);
            list.hasModels = true;
            // A model leaves no vertices in the list, so its matrix, clip and alpha stand for it,
            // even under a loop.
            mixer.Add(model->Object().WorldMatrix());
            mixer.Add(inherited.clip);
            mixer.Add(inherited.alpha);
        }
    }
    for (const SceneObject& child : object.Children()) {
        // Build starts a walk at each canvas it is given, so going into a nested one from here
        // could paint it twice.
        if (child.IsActive() && !child.Find<Canvas>())
            PaintTree(child, inherited, looping, list, painter);
    }
}

}  // namespace

void DrawList::Build(const Engine& engine, PictureStore& pictures, float displayScale) {
    Clear();
    Painter painter(*this, pictures, engine.ScreenSize(), displayScale);
    for (const Canvas* canvas : engine.ui.Canvases()) {
        PaintTree(canvas->Object(), Inherited::AtCanvas(canvas->Object()), false, *this, painter);
    }
    // This comes last because any graphic may set the flag, even a looping one that is not
    // remembered.
    Mixer(fingerprint).Add(hidesWorld);
}

// Painter::Fill calls this in the middle of a build too, so whatever refers to the old vertices
// and indices has to go with them.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    hidesWorld = false;
    fingerprint = 0;
    hasModels = false;
    looping.clear();
}

}  // namespace brinvale
