/*
 * Checks how a triangle mesh is cut into clusters with bounds of their own, and how the clusters
 * in view are joined into index runs to draw. Grid builds the input with its vertices out of
 * order, and TrianglesOf turns any index list into a form that can be compared. Between them the
 * tests cover a complete cut, meshes that are left whole, and the choice of what to draw.
 */
#include "platform/render/mesh_clusters.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace brinvale {
namespace {

using Corners = std::array<glm::vec3, 3>;

// Compares corner by corner, each by x, then y, then z, to give the triangles a fixed order for
// sorting.
bool Before(const Corners& a, const Corners& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](const glm::vec3& p, const glm::vec3& q) {
            return std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z);
        });
}

/// A flat grid of `side` by `side` squares, two triangles each, sharing their corners, with the
/// vertices shuffled as an exporter might leave them.
Mesh Grid(int side) {
    Mesh mesh;
    const int row = side + 1;
    std::vector<std::uint32_t> place(static_cast<size_t>(row * row));
    for (size_t at = 0; at < place.size(); ++at) place[at] = static_cast<std::uint32_t>(at);
    // Reversing and rotating only reorder the numbers, so each grid point still gets a slot of its
    // own. For one square, 0 1 2 3 becomes 3 2 1 0 and then 2 1 0 3.
    std::ranges::reverse(place);
    std::rotate(place.begin(), place.begin() + static_cast<std::ptrdiff_t>(place.size() / 3),
                place.end());
    mesh.vertices.resize(place.size());
    for (int z = 0; z < row; ++z) {
        for (int x = 0; x < row; ++x) {
            mesh.vertices[place[static_cast<size_t>(z * row + x)]].position = {x, 0, z};
        }
    }
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const auto at = [&](int dx, int dz) {
                return place[static_cast<size_t>((z + dz) * row + x + dx)];
            };
            // Both triangles are wound the same way, so the whole grid faces along positive y.
            mesh.indices.insert(mesh.indices.end(),
                                {at(0, 0), at(0, 1), at(1, 0), at(1, 0), at(0, 1), at(1, 1)});
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

std::vector<Corners> TrianglesOf(const std::vector<MeshVertex>& vertices,
                                 const std::vector<std::uint32_t>& indices) {
    std::vector<Corners> triangles;
    for (size_t at = 0; at < indices.size(); at += 3) {
        triangles.push_back({vertices[indices[at]].position, vertices[indices[at + 1]].position,
                             vertices[indices[at + 2]].position});
    }
    // Sorting makes the order of the triangles irrelevant, but the corners within each keep
    // theirs, so a flipped winding would still show up as a difference.
    std::ranges::sort(triangles, Before);
    return triangles;
}

TEST(MeshClusters, ALargeMeshIsCutWithoutLosingATriangle) {
    // 64 by 64 squares give 65 * 65 = 4225 vertices and 8192 triangles, enough to be cut.
    const Mesh mesh = Grid(64);
    const ClusteredIndices cut = ClusterTriangles(mesh);

    ASSERT_GT(cut.clusters.size(), 1u);
    ASSERT_EQ(cut.vertices.size(), mesh.vertices.size());
    EXPECT_EQ(TrianglesOf(cut.vertices, cut.indices), TrianglesOf(mesh.vertices, mesh.indices));

    size_t next = 0;
    // This is the lowest vertex number not yet used. Indices 0 1 2 2 1 3 pass, while 0 2 fails
    // because 2 skips over 1.
    std::uint32_t newest = 0;
    for (const MeshCluster& cluster : cut.clusters) {
        // Each cluster starts where the last one stopped. With the final check on the total, this
        // leaves no gap or overlap in the index list.
        EXPECT_EQ(cluster.first, next);
        next += cluster.count;
        for (size_t at = cluster.first; at < cluster.first + cluster.count; ++at) {
            const glm::vec3 corner = cut.vertices[cut.indices[at]].position;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(corner, cluster.bounds.min)) &&
                        glm::all(glm::lessThanEqual(corner, cluster.bounds.max)));
            // Each vertex is first used right after the ones before it.
            EXPECT_LE(cut.indices[at], newest);
            if (cut.indices[at] == newest) ++newest;
        }
    }
    EXPECT_EQ(next, cut.indices.size());
}

TEST(MeshClusters, ASmallOrMovingMeshStaysWhole) {
    Mesh small = Grid(8);
    Mesh skinned = Grid(64);
    // This grid is as large as the one that is cut above, so the bone weights alone keep it whole.
    skinned.boneWeights.resize(skinned.vertices.size());
    for (const Mesh* mesh : {&small, &skinned}) {
        const ClusteredIndices cut = ClusterTriangles(*mesh);
        ASSERT_EQ(cut.clusters.size(), 1u);
        EXPECT_EQ(cut.indices, mesh->indices);
        // No reordered copy is made here; the unchanged indices still refer to the mesh's own
        // vertices.
        EXPECT_TRUE(cut.vertices.empty());
    }
}

TEST(MeshClusters, AViewDrawsWhatItSeesInAFewRuns) {
    const Mesh mesh = Grid(64);
    const ClusteredIndices cut = ClusterTriangles(mesh);
    // From above the grid's corner, looking down at a part of it.
    View view{.position = {8, 10, 8}, .axes = glm::mat3({1, 0, 0}, {0, 0, 1}, {0, -1, 0})};
    std::vector<std::pair<size_t, size_t>> runs;
    // The identity matrix leaves the grid where it was built, so cluster bounds can be tested
    // against the view directly below.
    VisibleRuns(cut.clusters, view, glm::mat4(1), runs);

    ASSERT_FALSE(runs.empty());
    EXPECT_LE(runs.size(), 12u);
    size_t drawn = 0;
    for (const auto& [first, count] : runs) drawn += count;
    // The grid has 24576 indices, so fewer than 12288 may be drawn.
    EXPECT_LT(drawn, cut.indices.size() / 2);
    for (const MeshCluster& cluster : cut.clusters) {
        if (!view.Sees(cluster.bounds)) continue;
        EXPECT_TRUE(std::ranges::any_of(runs,
                                        [&](const auto& run) {
                                            // A run may span several clusters, so each one in
                                            // sight has to lie wholly inside a single run rather
                                            // than match it exactly.
                                            return run.first <= cluster.first &&
                                                   cluster.first + cluster.count <=
                                                       run.first + run.second;
                                        }))
            << "a cluster in sight at " << cluster.first << " is left out";
    }
}

}  // namespace
}  // namespace brinvale
