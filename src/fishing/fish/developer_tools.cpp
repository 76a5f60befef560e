/*
 * Two debug-build helpers: the arrow keys step through materials for a set of models, and dragging
 * along a track sets the caught fish's weight.
 */
#include "fishing/fish/developer_tools.h"

#ifndef NDEBUG

#include <fmt/core.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "engine/world/mesh_renderer.h"

namespace brinvale {

void MaterialChanger::OnUpdate() {
    if (GetEngine().input.WasPressed(Key::Left)) PreviousMaterial();
    if (GetEngine().input.WasPressed(Key::Right)) NextMaterial();
}

void MaterialChanger::Apply(size_t index) {
    if (config.materials.empty()) return;
    // Wraps at both ends: with 3 materials, stepping back from 0 passes 2, and forward from 2
    // passes 3, which becomes 0. An empty list would divide by zero.
    current = index % config.materials.size();
    for (const auto& object : config.objects) {
        if (object) object->material = config.materials[current];
    }
    config.nameText.SetText(config.materials[current].name);
}

void ChangeFishWeightTest::OnDrag(const PointerEvent& event) {
    const Rect track = Object().Frame().WorldRect();
    // With the default maxWeight, a quarter of the way along gives 250.
    SetWeight(InverseLerp(track.min.x, track.max.x, event.position.x) * config.maxWeight);
}

void ChangeFishWeightTest::SetWeight(float weight) {
    config.fishWeight.SetValue(weight);
    config.weightText.SetText(fmt::format("{:.2f}", weight));
}

}  // namespace brinvale

#endif
