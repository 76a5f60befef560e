#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/graphics/texture.h"

namespace brinvale {

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }

    void Include(glm::vec3 point);
    void Include(const Bounds& other);
    /// The box around this one once it is moved, turned and scaled.
    Bounds Transformed(const glm::mat4& transform) const;
};

struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    /// (0, 0) is the texture's top-left corner.
    glm::vec2 uv{0};
    glm::u8vec4 color{255};
};

/// The bones that move one vertex.
struct BoneWeights {
    glm::u8vec4 bones{0};
    glm::vec4 weights{1, 0, 0, 0};
};

/// How far a blend shape at full weight moves one vertex.
struct VertexShift {
    glm::vec3 position{0};
    glm::vec3 normal{0};
};

/// Triangles, shared between renderers and never changed once drawn.
/// The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct Mesh {
    static constexpr size_t maxBones = 64;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Empty, or one entry a vertex.
    std::vector<BoneWeights> boneWeights;
    /// Each holds one entry a vertex.
    std::vector<std::vector<VertexShift>> blendShapes;
    /// Around the vertices at rest and under each blend shape.
    Bounds bounds;
    mutable std::unique_ptr<GpuResource> gpu;

    void RecalculateBounds();
    /// Smooth normals from the triangles.
    void RecalculateNormals();
};

/// A square of side 1 around the origin that faces -z, toward the camera.
Mesh QuadMesh();

}  // namespace brinvale
