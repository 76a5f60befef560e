#pragma once

#include "engine/world/drawable.h"
#include "engine/world/mesh.h"

namespace brinvale {

/// Draws a mesh at its object or, when it has bones, wherever they are.
class MeshRenderer : public Drawable {
public:
    struct Bone {
        Handle<SceneObject> object;
        Matrix4 inverseBindPose{1};
    };

    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material);

    const Mesh& GetMesh() const { return *mesh; }
    /// For another renderer of the same mesh.
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh; }

    /// From 0 to 100. A shape that the mesh lacks is ignored, and reads as 0.
    void SetBlendShapeWeight(size_t shape, float weight);
    float BlendShapeWeight(size_t shape) const;
    std::span<const float> BlendShapeWeights() const { return weights; }

    bool IsSkinned() const { return !bones.empty() && !mesh->boneWeights.empty(); }
    /// From the mesh's space to the world, as this bone has it.
    Matrix4 PoseOf(const Bone& bone) const;
    /// Holds everything drawn; generous when skinned.
    Bounds WorldBounds() const;

    Material material;
    std::vector<Bone> bones;

private:
    std::shared_ptr<const Mesh> mesh;
    std::vector<float> weights;
    Listing<MeshRenderer> listing;
};

/// The renderers on an object and its descendants, depth first.
std::vector<MeshRenderer*> MeshRenderersIn(const SceneObject& root);
/// The box around those meshes at rest, in the space of `root`: for fitting a model to a frame.
Bounds RestBoundsOf(const SceneObject& root);

}  // namespace brinvale
