#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "bake/common/color.h"

namespace brinvale::bake {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    Color color{1};
    /// Indices into the skin's joints, and how much each moves this vertex.
    glm::u8vec4 joints{0};
    glm::vec4 weights{0};
};

/// Triangles in engine space (x right, y up, z away from the camera). The front of a triangle
/// a, b, c is where cross(b - a, c - a) points: it looks clockwise from there.
struct Mesh {
    uint32_t Add(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    /// A flat-shaded triangle with vertices of its own.
    void AddFace(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color);

    /// A sheet of `columns` by `rows` quads, from a function of (u, v) in [0, 1]. It faces
    /// cross(direction of u, direction of v). Quads pinched to a point become triangles.
    void AddGrid(int columns, int rows, const std::function<Vertex(float u, float v)>& vertexAt);

    /// Adds another mesh, moved by `transform`. A mirroring transform keeps its fronts outside.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1));

    /// Computes normals, shared among vertices that lie at the same point.
    void SmoothNormals();

    /// Gives each triangle its own vertices and normal, for a faceted look.
    void FlattenNormals();

    /// Turns every triangle and normal round.
    void Flip();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace brinvale::bake
