/*
 * Builds and edits indexed triangle meshes. Vertices are appended through Mesh::Add, whose result
 * is the index that triangles refer to. Indices come in groups of three, which the methods that
 * walk over them rely on. Computed normals follow from the order of a triangle's corners, so a
 * change of order also changes where they point.
 */
#include "bake/common/mesh.h"

#include <array>
#include <cmath>
#include <map>

namespace brinvale::bake {
namespace {

// A zero vector, such as the normal of a triangle without area, becomes "up" instead of NaN.
glm::vec3 DirectionOrUp(glm::vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : glm::vec3(0, 1, 0);
}

/// As long as twice the triangle's area.
glm::vec3 AreaNormal(const Mesh& mesh, size_t firstIndex) {
    const auto corner = [&](size_t i) {
        return mesh.vertices[mesh.indices[firstIndex + i]].position;
    };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

// Rounds to steps of 1/10000 unit, so 0.50001 and 0.50002 both give 5000 and count as one point.
// Integers also make an exact map key, which floats with tiny differences would not.
std::array<long, 3> WeldKey(glm::vec3 position) {
    const glm::vec3 fine = position * 1e4f;
    return {std::lround(fine.x), std::lround(fine.y), std::lround(fine.z)};
}

}  // namespace

uint32_t Mesh::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return uint32_t(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddFace(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color) {
    const glm::vec3 normal = DirectionOrUp(glm::cross(b - a, c - a));
    for (const glm::vec3& corner : {a, b, c}) {
        indices.push_back(Add({.position = corner, .normal = normal, .color = color}));
    }
}

void Mesh::AddGrid(int columns, int rows, const std::function<Vertex(float, float)>& vertexAt) {
    const auto first = uint32_t(vertices.size());
    for (int row = 0; row <= rows; ++row) {
        // Both loops include their end, because n quads in a line need n + 1 vertices: a grid of 2
        // by 1 has 6.
        for (int column = 0; column <= columns; ++column) {
            Add(vertexAt(float(column) / columns, float(row) / rows));
        }
    }
    // Drops triangles with two corners in one place, which have no area. The comparison is exact,
    // so vertexAt must return identical positions where the sheet is pinched.
    const auto addUnlessPinched = [this](uint32_t a, uint32_t b, uint32_t c) {
        const auto same = [this](uint32_t i, uint32_t j) {
            return vertices[i].position == vertices[j].position;
        };
        if (!same(a, b) && !same(b, c) && !same(c, a)) AddTriangle(a, b, c);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 2 columns and first = 0, the quad at row 1, column 0 has corner 3 and nextRow
            // 6.
            const uint32_t corner = first + row * (columns + 1) + column;
            const uint32_t nextRow = corner + columns + 1;
            addUnlessPinched(corner, corner + 1, nextRow + 1);
            addUnlessPinched(corner, nextRow + 1, nextRow);
        }
    }
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const auto first = uint32_t(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface even when the transform
    // scales its axes unevenly.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * glm::vec4(vertex.position, 1);
        vertex.normal = DirectionOrUp(normalTransform * vertex.normal);
        Add(vertex);
    }
    // This determinant has the same sign as the transform's own. A mirror reverses the winding, so
    // swapping two corners restores the front.
    const bool mirrored = glm::determinant(normalTransform) < 0;
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + (mirrored ? 2 : 1)],
                    first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

void Mesh::SmoothNormals() {
    std::map<std::array<long, 3>, glm::vec3> sums;
    for (size_t i = 0; i < indices.size(); ++i) {
        // i - i % 3 is the first index of the triangle: 7 gives 6. The normals are summed at their
        // full length, so large triangles count for more.
        sums[WeldKey(vertices[indices[i]].position)] += AreaNormal(*this, i - i % 3);
    }
    // A vertex at a point that no triangle uses finds a zero sum and points up.
    for (Vertex& vertex : vertices) vertex.normal = DirectionOrUp(sums[WeldKey(vertex.position)]);
}

void Mesh::FlattenNormals() {
    // Collected in a second mesh, because AreaNormal still reads the old one. Vertices that no
    // triangle uses are left behind.
    Mesh flat;
    for (size_t i = 0; i < indices.size(); ++i) {
        Vertex vertex = vertices[indices[i]];
        vertex.normal = DirectionOrUp(AreaNormal(*this, i - i % 3));
        flat.indices.push_back(flat.Add(vertex));
    }
    *this = std::move(flat);
}

// Normals and corner order must turn together, or the visible side would be lit from behind.
void Mesh::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

}  // namespace brinvale::bake
