/*
 * Collects the quads that a renderer adds and draws them as triangles in a single call. The
 * constructor fixes the vertex layout; each Draw then refills the one shared batch, picks a
 * textured or a plain program and uploads afresh. Depth testing and the blend function are the
 * caller's to set, and afterwards blending stays on, with culling and depth writes off.
 */
#include "platform/render/quad_painter.h"

#include "platform/render/material_uniforms.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/shaders/shaders.h"

namespace brinvale {

QuadPainter::QuadPainter() {
    // The vertex array records the buffer that is bound at each attribute call, so both are bound
    // first.
    glBindVertexArray(layout.Id());
    buffer.Bind(GL_ARRAY_BUFFER);
    SetVertexInput(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
    SetVertexInput(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    SetVertexInput(2, 4, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, color));
    SetVertexInput(3, 1, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, sharpness));
}

const ShaderProgram& QuadPainter::ProgramFor(bool textured) {
    auto& program = textured ? pictures : discs;
    if (!program) {
        program.emplace(shaders::quads.vertex, (textured ? "#define TEXTURED\n" : "") +
                                                   std::string(shaders::quads.fragment));
    }
    return *program;
}

void QuadPainter::Draw(const QuadRenderer& renderer, const Shot& shot, float opacity) {
    const Material& material = renderer.material;
    // Nothing would show at zero, so the batch is not even filled.
    if (material.color.a * opacity <= 0) return;
    batch.view = shot.view;
    batch.pixelHeight = shot.pixelHeight;
    batch.vertices.clear();
    renderer.AddQuads(batch);
    if (batch.vertices.empty()) return;

    const ShaderProgram& program = ProgramFor(material.texture != nullptr);
    program.Use();
    program.Set("viewProjection", shot.viewProjection);
    program.Set("opacity", opacity);
    ApplyColorAndTexture(program, material);

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Quads are hidden by nearer depth but leave none themselves, so overlapping ones still blend.
    glDepthMask(GL_FALSE);
    glBindVertexArray(layout.Id());
    buffer.Upload(GL_ARRAY_BUFFER, batch.vertices, GL_STREAM_DRAW);
    // What lies exactly on the water would flicker through it.
    glPolygonOffset(-1, -4);
    glEnable(GL_POLYGON_OFFSET_FILL);
    DrawVertices(GL_TRIANGLES, 0, batch.vertices.size());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace brinvale
