/*
 * Works out the data that a mesh derives from its vertices and triangles: the box around it and
 * its smooth normals. Nothing here runs by itself when vertices change, so whoever edits them has
 * to call the Recalculate methods afterwards.
 */
#include "engine/world/mesh.h"

namespace brinvale {

void Bounds::Include(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    // An empty box has to stay empty; its extreme corners would overflow to infinity below.
    if (Empty()) return {};
    const glm::vec3 center = transform * glm::vec4(Center(), 1);
    const glm::vec3 half = Size() * 0.5f;
    glm::vec3 reach{0};
    // Adding up absolute columns gives the reach on each world axis: a unit square turned by 45
    // degrees reaches 0.707 instead of 0.5.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(transform[axis])) * half[axis];
    return {center - reach, center + reach};
}

void Mesh::RecalculateBounds() {
    bounds = {};
    for (size_t i = 0; i < vertices.size(); ++i) {
        bounds.Include(vertices[i].position);
        for (const auto& shape : blendShapes) {
            bounds.Include(vertices[i].position + shape[i].position);
        }
    }
}

void Mesh::RecalculateNormals() {
    for (MeshVertex& vertex : vertices) vertex.normal = glm::vec3(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex& a = vertices[indices[i]];
        MeshVertex& b = vertices[indices[i + 1]];
        MeshVertex& c = vertices[indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in a shared normal.
        for (MeshVertex* corner : {&a, &b, &c}) corner->normal += face;
    }
    for (MeshVertex& vertex : vertices) {
        const float length = glm::length(vertex.normal);
        // A vertex that no triangle with an area uses would divide by zero, so it points up
        // instead.
        vertex.normal = length > 0 ? vertex.normal / length : glm::vec3(0, 1, 0);
    }
}

Mesh QuadMesh() {
    Mesh mesh{.indices = {0, 1, 2, 2, 1, 3}};
    for (const glm::vec2 uv : {glm::vec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        mesh.vertices.push_back({{uv.x - 0.5f, 0.5f - uv.y, 0}, {0, 0, -1}, uv});
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace brinvale
