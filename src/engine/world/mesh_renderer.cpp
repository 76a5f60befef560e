/*
 * Keeps the blend shape weights of each mesh renderer, gathers the renderers of a subtree and
 * measures the boxes around them. WorldBounds follows the bones as they stand, while RestBoundsOf
 * leaves them out and works from local places below the root.
 */
#include "engine/world/mesh_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/engine.h"

namespace brinvale {
namespace {

void Collect(const SceneObject& object, std::vector<MeshRenderer*>& found) {
    for (const auto& component : object.Components()) {
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get()))
            found.push_back(renderer);
    }
    for (const SceneObject& child : object.Children()) Collect(child, found);
}

}  // namespace

// The mesh must not be null. `weights` is sized through `this->mesh` because the parameter of that
// name has been moved from by then, so the member has to stay declared before `weights`.
MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
    : material(std::move(material)),
      mesh(std::move(mesh)),
      weights(this->mesh->blendShapes.size()),
      listing(GetEngine().world.meshes, this) {}

void MeshRenderer::SetBlendShapeWeight(size_t shape, float weight) {
    if (shape < weights.size()) weights[shape] = weight;
}

float MeshRenderer::BlendShapeWeight(size_t shape) const {
    return shape < weights.size() ? weights[shape] : 0;
}

Matrix4 MeshRenderer::PoseOf(const Bone& bone) const {
    // A bone with no object falls back to the renderer's own place.
    return bone.object ? bone.object->WorldMatrix() * bone.inverseBindPose : Object().WorldMatrix();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!IsSkinned()) return mesh->bounds.Transformed(Object().WorldMatrix());
    Bounds all;
    // With weights that add up to 1, a skinned vertex lies between the places its bones would each
    // give it, so the box around all the posed boxes holds it.
    for (const Bone& bone : bones) all.Include(mesh->bounds.Transformed(PoseOf(bone)));
    return all;
}

std::vector<MeshRenderer*> MeshRenderersIn(const SceneObject& root) {
    std::vector<MeshRenderer*> found;
    Collect(root, found);
    return found;
}

Bounds RestBoundsOf(const SceneObject& root) {
    Bounds all;
    for (const MeshRenderer* renderer : MeshRenderersIn(root)) {
        // Climbing by local places still works while the root is scaled to nothing.
        Matrix4 toRoot(1);
        // Stops short of the root, whose own place, turn and scale are thus left out. Each
        // ancestor goes on the left, to act after those below it.
        for (const SceneObject* at = &renderer->Object(); at != &root; at = at->Parent()) {
            toRoot = glm::translate(Matrix4(1), at->LocalPosition()) *
                     glm::scale(glm::mat4_cast(at->LocalRotation()), at->LocalScale()) * toRoot;
        }
        all.Include(renderer->GetMesh().bounds.Transformed(toRoot));
    }
    return all;
}

}  // namespace brinvale
