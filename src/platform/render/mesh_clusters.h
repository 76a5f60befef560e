#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/world/mesh.h"
#include "engine/world/view.h"

namespace brinvale {

/// Neighbouring triangles, contiguous in the index buffer.
struct MeshCluster {
    Bounds bounds;
    size_t first = 0;
    size_t count = 0;
};

struct ClusteredIndices {
    std::vector<std::uint32_t> indices;
    /// The mesh's vertices in the order the clusters first use them, when the mesh was cut; the
    /// indices point into these.
    std::vector<MeshVertex> vertices;
    /// In an order where what one look sees tends to lie together.
    std::vector<MeshCluster> clusters;
};

/// Cuts a large rigid mesh into clusters that a draw can leave out; any other mesh stays one.
ClusteredIndices ClusterTriangles(const Mesh& mesh);

/// Fills `runs` with the (first, count) index ranges of the clusters that `view` sees, merged into
/// a few draw calls.
void VisibleRuns(std::span<const MeshCluster> clusters, const View& view, const glm::mat4& model,
                 std::vector<std::pair<size_t, size_t>>& runs);

}  // namespace brinvale
