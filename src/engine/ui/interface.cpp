#include "engine/ui/interface.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace brinvale {
namespace {

/// Sizes travel one nesting of plain containers per round; this only stops layouts that disagree.
constexpr int mostRounds = 16;

void Arrange(SceneObject& object, int axis) {
    // The object's own size first: its children are laid out inside it.
    for (const bool children : {false, true}) {
        for (const auto& component : object.Components()) {
            auto* controller = dynamic_cast<LayoutController*>(component.get());
            if (controller && controller->IsActiveAndEnabled() &&
                controller->PlacesChildren() == children) {
                controller->Arrange(axis);
            }
        }
    }
    if (!object.Find<LayoutGroup>()) return;
    for (SceneObject& child : object.Children()) Arrange(child, axis);
}

}  // namespace

SceneObject* Interface::ObjectAt(Vector2 point) const {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (SceneObject* hit = (*canvas)->ObjectAt(point)) return hit;
    }
    return nullptr;
}

void Interface::InvalidateLayout(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    SceneObject* root = &object;
    while (root->Parent() && root->Parent()->Find<LayoutGroup>()) root = root->Parent();
    if (!root->Find<LayoutController>()) return;
    if (std::ranges::find(invalid, root, &Handle<SceneObject>::Get) == invalid.end()) {
        invalid.emplace_back(root);
    }
}

void Interface::LayOut() {
    if (!arranging.empty()) return;
    for (int round = 0; round < mostRounds && !invalid.empty(); ++round) {
        std::swap(invalid, arranging);
        for (const auto& root : arranging) {
            // Widths first, because the height of a text depends on its width.
            for (const int axis : {0, 1}) {
                if (root) Arrange(*root, axis);
            }
        }
        arranging.clear();
    }
    invalid.clear();
}

}  // namespace brinvale
