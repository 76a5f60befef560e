#include "town/fog/tutorial_veil.h"

#include "engine/core/scene_object.h"
#include "engine/world/mesh_renderer.h"

namespace brinvale {
namespace {

/// In front of the camera, and nearer than anything that it shows.
constexpr float veilDistance = 2;
/// Full strength out to the corners of the view: the disc's edge fades well beyond them.
constexpr float veilSharpness = 4;

}  // namespace

MapVeil::MapVeil() {
    material.color = colors::black.WithAlpha(0);
    material.fog = false;
    sortingOrder = veilSortingOrder;
}

void MapVeil::AddQuads(QuadBatch& batch) const {
    const View& view = batch.view;
    const float depth = view.nearClip + veilDistance;
    const Vector2 half = view.HalfSizeAt(depth);
    const float radius = 2 * std::max(half.x, half.y);
    batch.Add(view.position + view.axes[2] * depth, view.axes[0] * radius, view.axes[1] * radius,
              colors::white, veilSharpness);
}

void BuildingAboveVeil::SetSortingOrder(int order) {
    const bool above = order > MapVeil::veilSortingOrder;
    if (above && !made) MakeTwins();
    for (MeshRenderer* twin : twins) {
        twin->sortingOrder = order;
        twin->SetEnabled(above);
    }
    // Glass and glow over the walls that the twins paint again.
    for (auto& [part, own] : seeThrough) part->sortingOrder = above ? order + 1 : own;
}

void BuildingAboveVeil::MakeTwins() {
    made = true;
    for (MeshRenderer* renderer : MeshRenderersIn(Object())) {
        if (renderer->material.SeeThrough()) {
            seeThrough.emplace_back(renderer, renderer->sortingOrder);
            continue;
        }
        Material material = renderer->material;
        material.blending = Blending::Transparent;
        auto& twin = renderer->Object().Add<MeshRenderer>(renderer->SharedMesh(), material);
        twin.bones = renderer->bones;
        twins.push_back(&twin);
    }
}

}  // namespace brinvale
