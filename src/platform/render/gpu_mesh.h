#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/world/mesh.h"
#include "platform/render/gl_objects.h"

namespace brinvale {

/// A mesh in GPU memory, laid out for the inputs of the mesh shaders.
class GpuMesh : public GpuResource {
public:
    explicit GpuMesh(const Mesh& mesh);

    /// Uploads the mesh the first time.
    static GpuMesh& Bind(const Mesh& mesh);
    /// Feeds the shader the four blend shapes of most weight, and returns their weights as 0..1.
    glm::vec4 BindBlendShapes(std::span<const float> shapeWeights);

private:
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer boneWeights;
    std::vector<GlBuffer> blendShapes;
};

}  // namespace brinvale
