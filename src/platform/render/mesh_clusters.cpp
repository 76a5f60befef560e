#include "platform/render/mesh_clusters.h"

#include <algorithm>

namespace brinvale {
namespace {

// A software renderer shades every vertex of a draw, even off screen, so a large mesh is cut into
// pieces that can be left out. Fewer triangles are not worth the extra draw calls.
constexpr size_t leastCutTriangles = 4096;
constexpr size_t trianglesPerCluster = 64;
constexpr size_t mostRuns = 12;

}  // namespace

ClusteredIndices ClusterTriangles(const Mesh& mesh) {
    const size_t triangles = mesh.indices.size() / 3;
    const bool rigid = mesh.boneWeights.empty() && mesh.blendShapes.empty();
    if (!rigid || triangles < leastCutTriangles || mesh.bounds.Empty())
        return {mesh.indices, {}, {{mesh.bounds, 0, mesh.indices.size()}}};

    std::vector<glm::vec3> centers(triangles, glm::vec3(0));
    std::vector<size_t> order(triangles);
    for (size_t triangle = 0; triangle < triangles; ++triangle) {
        order[triangle] = triangle;
        for (int corner = 0; corner < 3; ++corner)
            centers[triangle] += mesh.vertices[mesh.indices[triangle * 3 + corner]].position / 3.0f;
    }
    ClusteredIndices cut;
    std::vector<std::uint32_t>& ordered = cut.indices;
    ordered.reserve(mesh.indices.size());
    // Halves the triangles across their widest spread until each piece is small.
    const auto split = [&](auto& self, size_t begin, size_t end) -> void {
        const auto from = order.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto to = order.begin() + static_cast<std::ptrdiff_t>(end);
        if (end - begin <= trianglesPerCluster) {
            // As they came, so that what lies level with another keeps its place above or below.
            std::sort(from, to);
            MeshCluster& cluster = cut.clusters.emplace_back(MeshCluster{.first = ordered.size()});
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
    // The vertices follow in the order the clusters first use them, so that the driver reads them
    // in sequence rather than from wherever the model put them.
    constexpr std::uint32_t unseen = ~0u;
    std::vector<std::uint32_t> moved(mesh.vertices.size(), unseen);
    cut.vertices.reserve(mesh.vertices.size());
    for (std::uint32_t& index : ordered) {
        if (moved[index] == unseen) {
            moved[index] = static_cast<std::uint32_t>(cut.vertices.size());
            cut.vertices.push_back(mesh.vertices[index]);
        }
        index = moved[index];
    }
    return cut;
}

void VisibleRuns(std::span<const MeshCluster> clusters, const View& view, const glm::mat4& model,
                 std::vector<std::pair<size_t, size_t>>& runs) {
    runs.clear();
    for (const MeshCluster& cluster : clusters) {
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
}

}  // namespace brinvale
