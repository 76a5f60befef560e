#include "platform/render/gpu_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brinvale {
namespace {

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

// A software renderer shades every vertex of a draw, even off screen, so a large mesh is cut into
// pieces that can be left out. Fewer triangles are not worth the extra draw calls.
constexpr size_t leastCutTriangles = 4096;
constexpr size_t trianglesPerCluster = 64;
constexpr size_t mostRuns = 12;

}  // namespace

GpuMesh& GpuMesh::Bind(const Mesh& mesh) {
    if (!mesh.gpu) mesh.gpu = std::make_unique<GpuMesh>(mesh);
    auto& gpu = static_cast<GpuMesh&>(*mesh.gpu);
    glBindVertexArray(gpu.layout.Id());
    return gpu;
}

GpuMesh::GpuMesh(const Mesh& mesh) {
    glBindVertexArray(layout.Id());

    Upload(mesh);
    vertices.Upload(GL_ARRAY_BUFFER, mesh.vertices);
    SetVertexInput(position, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetVertexInput(normal, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetVertexInput(uv, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetVertexInput(color, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    if (!mesh.boneWeights.empty()) {
        boneWeights.Upload(GL_ARRAY_BUFFER, mesh.boneWeights);
        SetVertexInput(bones, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeights),
                       offsetof(BoneWeights, bones));
        SetVertexInput(weights, 4, GL_FLOAT, sizeof(BoneWeights), offsetof(BoneWeights, weights));
    }
    for (const auto& shape : mesh.blendShapes)
        blendShapes.emplace_back().Upload(GL_ARRAY_BUFFER, shape);
}

void GpuMesh::Upload(const Mesh& mesh) {
    const size_t triangles = mesh.indices.size() / 3;
    const bool rigid = mesh.boneWeights.empty() && mesh.blendShapes.empty();
    if (!rigid || triangles < leastCutTriangles || mesh.bounds.Empty()) {
        indices.Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        clusters = {{mesh.bounds, 0, mesh.indices.size()}};
        return;
    }

    std::vector<glm::vec3> centers(triangles, glm::vec3(0));
    std::vector<size_t> order(triangles);
    for (size_t triangle = 0; triangle < triangles; ++triangle) {
        order[triangle] = triangle;
        for (int corner = 0; corner < 3; ++corner)
            centers[triangle] += mesh.vertices[mesh.indices[triangle * 3 + corner]].position / 3.0f;
    }
    std::vector<std::uint32_t> ordered;
    ordered.reserve(mesh.indices.size());
    // Halves the triangles across their widest spread until each piece is small.
    const auto split = [&](auto& self, size_t begin, size_t end) -> void {
        const auto from = order.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto to = order.begin() + static_cast<std::ptrdiff_t>(end);
        if (end - begin <= trianglesPerCluster) {
            // As they came, so that what lies level with another keeps its place above or below.
            std::sort(from, to);
            Cluster& cluster = clusters.emplace_back(Cluster{.first = ordered.size()});
            for (auto triangle = from; triangle != to; ++triangle) {
                for (int corner = 0; corner < 3; ++corner) {
                    const std::uint32_t index = mesh.indices[*triangle * 3 + corner];
                    ordered.push_back(index);
                    cluster.bounds.Include(mesh.vertices[index].position);
                }
            }
            cluster.count = ordered.size() - cluster.first;
            return;
        }
        Bounds spread;
        for (auto triangle = from; triangle != to; ++triangle) spread.Include(centers[*triangle]);
        const glm::vec3 size = spread.Size();
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
        const size_t middle = begin + (end - begin) / 2;
        std::nth_element(from, order.begin() + static_cast<std::ptrdiff_t>(middle), to,
                         [&](size_t a, size_t b) { return centers[a][axis] < centers[b][axis]; });
        self(self, begin, middle);
        self(self, middle, end);
    };
    split(split, 0, triangles);
    indices.Upload(GL_ELEMENT_ARRAY_BUFFER, ordered);
}

void GpuMesh::Draw(const View& view, const glm::mat4& model) {
    if (clusters.size() == 1) {
        DrawIndexed(clusters[0].count, GL_UNSIGNED_INT);
        return;
    }
    runs.clear();
    for (const Cluster& cluster : clusters) {
        if (!view.Sees(cluster.bounds.Transformed(model))) continue;
        if (!runs.empty() && runs.back().first + runs.back().second == cluster.first) {
            runs.back().second += cluster.count;
        } else {
            runs.emplace_back(cluster.first, cluster.count);
        }
    }
    // Closes the narrowest gaps, drawing what lies in them, until few draw calls are left.
    while (runs.size() > mostRuns) {
        size_t narrowest = 0;
        const auto gapAfter = [&](size_t run) {
            return runs[run + 1].first - runs[run].first - runs[run].second;
        };
        for (size_t run = 1; run + 1 < runs.size(); ++run) {
            if (gapAfter(run) < gapAfter(narrowest)) narrowest = run;
        }
        runs[narrowest].second =
            runs[narrowest + 1].first + runs[narrowest + 1].second - runs[narrowest].first;
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(narrowest) + 1);
    }
    for (const auto& [first, count] : runs)
        DrawIndexed(count, GL_UNSIGNED_INT, first * sizeof(std::uint32_t));
}

glm::vec4 GpuMesh::BindBlendShapes(std::span<const float> shapeWeights) {
    struct Choice {
        size_t shape = 0;
        float weight = 0;
    };
    std::array<Choice, 4> chosen{};
    for (size_t shape = 0; shape < std::min(shapeWeights.size(), blendShapes.size()); ++shape) {
        Choice& lightest =
            *std::ranges::min_element(chosen, {}, [](Choice c) { return std::abs(c.weight); });
        if (std::abs(shapeWeights[shape]) > std::abs(lightest.weight))
            lightest = {shape, shapeWeights[shape]};
    }

    glm::vec4 result;
    for (int slot = 0; slot < 4; ++slot) {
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
