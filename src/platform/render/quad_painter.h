#pragma once

#include <optional>

#include "engine/world/drawable.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"

namespace brinvale {

struct Shot;

/// Draws lines, sprites, particles and flares, one call each.
class QuadPainter {
public:
    QuadPainter();

    void Draw(const QuadRenderer& renderer, const Shot& shot, float opacity);

private:
    const ShaderProgram& ProgramFor(bool textured);

    std::optional<ShaderProgram> pictures;
    std::optional<ShaderProgram> discs;
    GlVertexArray layout;
    GlBuffer buffer;
    QuadBatch batch;
};

}  // namespace brinvale
