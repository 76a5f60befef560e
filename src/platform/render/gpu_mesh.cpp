/*
 * Keeps a mesh in GPU buffers and draws it, whole or by its visible clusters. Bind creates the GPU
 * copy on first use, stores it in the mesh and binds its vertex array. BindBlendShapes and Draw
 * rely on that binding, so Bind comes first, and blend shapes are chosen before the draw.
 */
#include "platform/render/gpu_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brinvale {
namespace {

// These are shader input locations. The position shifts take four of them, 6 to 9, so the normal
// shifts start at 10 and end at 13.
enum Input : GLuint {
    position,
    normal,
    uv,
    color,
    bones,
    weights,
    positionShifts,
    normalShifts = 10
};

}  // namespace

GpuMesh& GpuMesh::Bind(const Mesh& mesh) {
    if (!mesh.gpu) mesh.gpu = std::make_unique<GpuMesh>(mesh);
    auto& gpu = static_cast<GpuMesh&>(*mesh.gpu);
    glBindVertexArray(gpu.layout.Id());
    return gpu;
}

GpuMesh::GpuMesh(const Mesh& mesh) {
    // Bound before the uploads, because the vertex array also records the index buffer.
    glBindVertexArray(layout.Id());

    // Leaves the vertex buffer bound to GL_ARRAY_BUFFER, which the four inputs below read from.
    Upload(mesh);
    SetVertexInput(position, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetVertexInput(normal, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetVertexInput(uv, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetVertexInput(color, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    if (!mesh.boneWeights.empty()) {
        boneWeights.Upload(GL_ARRAY_BUFFER, mesh.boneWeights);
        // Bone numbers are normalised like colours: bone 51 reaches the shader as 51 / 255 = 0.2.
        SetVertexInput(bones, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeights),
                       offsetof(BoneWeights, bones));
        SetVertexInput(weights, 4, GL_FLOAT, sizeof(BoneWeights), offsetof(BoneWeights, weights));
    }
    for (const auto& shape : mesh.blendShapes)
        blendShapes.emplace_back().Upload(GL_ARRAY_BUFFER, shape);
}

void GpuMesh::Upload(const Mesh& mesh) {
    ClusteredIndices cut = ClusterTriangles(mesh);
    indices.Upload(GL_ELEMENT_ARRAY_BUFFER, cut.indices);
    // Cut indices point into the reordered vertices; an uncut mesh has none and uses its own.
    vertices.Upload(GL_ARRAY_BUFFER, cut.vertices.empty() ? mesh.vertices : cut.vertices);
    clusters = std::move(cut.clusters);
}

void GpuMesh::Draw(const View& view, const glm::mat4& model) {
    if (clusters.size() == 1) {
        DrawIndexed(clusters[0].count, GL_UNSIGNED_INT);
        return;
    }
    VisibleRuns(clusters, view, model, runs);
    // A run counts indices while GL wants bytes: first = 192 becomes offset 768.
    for (const auto& [first, count] : runs)
        DrawIndexed(count, GL_UNSIGNED_INT, first * sizeof(std::uint32_t));
}

glm::vec4 GpuMesh::BindBlendShapes(std::span<const float> shapeWeights) {
    struct Choice {
        size_t shape = 0;
        float weight = 0;
    };
    std::array<Choice, 4> chosen{};
    // Each weight replaces the lightest of the four if it is larger, sign ignored. Weights 10, 50,
    // 0, 30, 20, 40 fill the slots with 10, 50, 30, 20, and then 40 pushes out 10.
    for (size_t shape = 0; shape < std::min(shapeWeights.size(), blendShapes.size()); ++shape) {
        Choice& lightest =
            *std::ranges::min_element(chosen, {}, [](Choice c) { return std::abs(c.weight); });
        if (std::abs(shapeWeights[shape]) > std::abs(lightest.weight))
            lightest = {shape, shapeWeights[shape]};
    }

    glm::vec4 result;
    for (int slot = 0; slot < 4; ++slot) {
        // An unfilled slot binds shape 0 with weight 0, so the mesh must have at least one blend
        // shape.
        blendShapes[chosen[slot].shape].Bind(GL_ARRAY_BUFFER);
        SetVertexInput(positionShifts + slot, 3, GL_FLOAT, sizeof(VertexShift),
                       offsetof(VertexShift, position));
        SetVertexInput(normalShifts + slot, 3, GL_FLOAT, sizeof(VertexShift),
                       offsetof(VertexShift, normal));
        result[slot] = chosen[slot].weight / 100;
    }
    return result;
}

}  // namespace brinvale
