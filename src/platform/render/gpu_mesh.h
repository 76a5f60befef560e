#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/world/mesh.h"
#include "engine/world/view.h"
#include "platform/render/gl_objects.h"
#include "platform/render/mesh_clusters.h"

namespace brinvale {

/// A mesh in GPU memory, laid out for the inputs of the mesh shaders.
class GpuMesh : public GpuResource {
public:
    explicit GpuMesh(const Mesh& mesh);

    /// Uploads the mesh the first time.
    static GpuMesh& Bind(const Mesh& mesh);
    /// Feeds the shader the four blend shapes of most weight, and returns their weights as 0..1.
    glm::vec4 BindBlendShapes(std::span<const float> shapeWeights);
    /// Draws the bound mesh, leaving out the parts of a large one that `view` cannot see.
    void Draw(const View& view, const glm::mat4& model);

private:
    void Upload(const Mesh& mesh);

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer boneWeights;
    std::vector<GlBuffer> blendShapes;
    std::vector<MeshCluster> clusters;
    /// Index ranges to draw, reused from frame to frame.
    std::vector<std::pair<size_t, size_t>> runs;
};

}  // namespace brinvale
