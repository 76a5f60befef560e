#pragma once

#include <array>
#include <map>

#include "engine/world/lighting.h"
#include "engine/world/view.h"
#include "platform/render/shader_program.h"

namespace brinvale {

class MeshRenderer;
struct Material;
struct World;

/// What holds for everything drawn in one view.
struct Shot {
    const World& world;
    View view;
    glm::mat4 viewProjection;
    EnvironmentSettings environment;
    float time = 0;
    /// Of the picture being drawn, in its real pixels.
    float pixelHeight = 1;
    /// Drawn upside down, which turns every triangle over.
    bool flipped = false;
};

/// Draws one mesh at a time with the shader that its material calls for.
class MeshPainter {
public:
    void Draw(const MeshRenderer& renderer, const Shot& shot, float opacity);

private:
    /// Built on first use, with only the features asked for.
    const ShaderProgram& ProgramFor(const Material& material, bool skinned, bool morphed);

    std::map<unsigned, ShaderProgram> programs;
};

}  // namespace brinvale
