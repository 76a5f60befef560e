#include "platform/canvas/canvas_pass.h"

#include "engine/core/engine.h"
#include "platform/render/world_pass.h"

#include <cstddef>
#include <utility>

namespace brinvale {
namespace {

constexpr auto vertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec2 cornerEdge;
layout(location = 3) in vec4 cornerColor;
out vec2 uv;
flat out vec2 edge;
out vec4 color;
void main() {
    uv = cornerUv;
    edge = cornerEdge;
    color = cornerColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr auto texturedShader = R"(
uniform sampler2D page;
in vec2 uv;
flat in vec2 edge;
in vec4 color;
out vec4 pixel;
void main() {
    pixel = clamp(texture(page, uv) * edge.x + edge.y, 0.0, 1.0) * color;
})";

constexpr auto plainShader = R"(
in vec4 color;
out vec4 pixel;
void main() {
    pixel = color;
})";

}  // namespace

CanvasPass::CanvasPass(const Engine& engine, WorldPass& world)
    : engine(engine),
      world(world),
      textured(vertexShader, texturedShader),
      plain(vertexShader, plainShader) {
    for (const ShaderProgram* program : {&textured, &plain}) {
        program->Use();
        program->Set("screenSize", engine.ScreenSize());
    }

    using Vertex = DrawList::Vertex;
    glBindVertexArray(vertexArray.Id());
    vertices.Upload(GL_ARRAY_BUFFER, list.vertices);
    SetVertexInput(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexInput(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetVertexInput(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
    SetVertexInput(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void CanvasPass::Prepare(PixelArea picture) {
    area = picture;
    atlas.Tidy();
    list.Build(engine, atlas, static_cast<float>(area.size.x) / engine.ScreenSize().x);
    moved = std::exchange(shown, list.fingerprint) != list.fingerprint;
}

void CanvasPass::Draw() {
    if (list.batches.empty()) return;
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    world.BeginCanvases(area);

    glBindVertexArray(vertexArray.Id());
    vertices.Upload(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
    indices.Upload(GL_ELEMENT_ARRAY_BUFFER, list.indices, GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.batches) {
        batch.model ? DrawModel(batch) : DrawTriangles(batch);
    }
}

void CanvasPass::DrawTriangles(const DrawList::Batch& batch) {
    (batch.page == Picture::blankPage ? plain : textured).Use();
    glBindVertexArray(vertexArray.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch.page);
    SetEnabled(GL_BLEND, batch.blended);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawIndexed(batch.indexCount, GL_UNSIGNED_INT, batch.firstIndex * sizeof(std::uint32_t));
}

void CanvasPass::DrawModel(const DrawList::Batch& batch) {
    const Vector2 scale = Vector2(area.size) / engine.ScreenSize();
    const glm::ivec2 min = glm::round(batch.clip.min * scale);
    const glm::ivec2 size = glm::ivec2(glm::round(batch.clip.max * scale)) - min;
    glScissor(area.origin.x + min.x, area.origin.y + min.y, size.x, size.y);
    SetEnabled(GL_SCISSOR_TEST, size != area.size);
    world.DrawInCanvas(*batch.model, batch.alpha);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace brinvale
