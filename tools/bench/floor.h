#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/window/window.h"

namespace brinvale::bench {

/// What every figure is measured against: one textured quad over the whole picture, the least
/// that a frame of any game costs on this machine.
class FloorQuad {
public:
    FloorQuad();

    /// Clears the window and draws the quad into its picture area.
    void Draw(const Window& window);

private:
    ShaderProgram program;
    GlTexture texture;
    GlVertexArray layout;
    GlBuffer corners;
};

}  // namespace brinvale::bench
