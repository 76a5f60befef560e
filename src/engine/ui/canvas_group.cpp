/*
 * Gathers what enabled groups and masks leave of an element, each narrowing the same Inherited in
 * turn. Alphas multiply, flags are and-ed and clips intersect, so objects can be passed from the
 * element up or from the canvas down.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/engine.h"

namespace brinvale {
namespace {

Inherited PassUpwardFrom(const SceneObject* object) {
    Inherited inherited;
    for (; object; object = object->Parent()) inherited.Pass(*object);
    return inherited;
}

}  // namespace

Inherited Inherited::AtCanvas(const SceneObject& canvas) {
    Inherited inherited = PassUpwardFrom(canvas.Parent());
    // Replaces the clip, which started out empty and which masks above may have changed.
    inherited.clip = {{0, 0}, canvas.GetEngine().ScreenSize()};
    return inherited;
}

void Inherited::Pass(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* filter = dynamic_cast<const CanvasFilter*>(component.get());
        if (filter && filter->IsEnabled()) filter->Restrict(*this);
    }
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return PassUpwardFrom(&object).interactable;
}

void CanvasGroup::Restrict(Inherited& inherited) const {
    inherited.alpha *= config.alpha;
    inherited.interactable &= config.interactable;
    inherited.takesTouches &= config.blocksTouches;
}

void Mask::Restrict(Inherited& inherited) const {
    const Rect own = Object().Frame().WorldRect();
    // A mask from 150 to 200 in a clip from 0 to 100 leaves min 150 and max 100, which contains no
    // point.
    inherited.clip = {glm::max(inherited.clip.min, own.min), glm::min(inherited.clip.max, own.max)};
}

}  // namespace brinvale
