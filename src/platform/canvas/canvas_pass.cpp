/*
 * Draws the interface's list of batches and, while that list stays the same, keeps the result as a
 * picture and repaints only the parts that loop. Prepare has to come before Draw: it tidies the
 * atlas, builds the list and decides from a key whether the interface is calm. Draw then paints
 * every batch, or shows the kept picture and paints the batches within the live rectangles. Three
 * sets of cells divide the surface: covered is what the interface paints, live is where loops
 * paint, and kept is the first without the second.
 */
#include "platform/canvas/canvas_pass.h"

#include "engine/core/engine.h"
#include "platform/render/world_pass.h"

#include "engine/maths/fingerprint.h"

#include <cstddef>
#include <limits>
#include <span>
#include <utility>

namespace brinvale {
namespace {

constexpr int calmFramesBeforeKeeping = 10;

// Maps interface units to the range from -1 to 1, so at a width of 800 an x of 600 becomes 0.5;
// the viewport does the scaling to the display.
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

// The edge pair scales and shifts the sample before it is tinted: (1, 0) leaves it as it is, while
// (4, -1.5) takes 0.375 to 0 and 0.625 to 1, which sharpens a letter's outline.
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
    // Vertex inputs refer to the buffer bound when they are set, so this comes first although the
    // list is still empty.
    vertices.Upload(GL_ARRAY_BUFFER, list.vertices);
    SetVertexInput(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexInput(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetVertexInput(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
    SetVertexInput(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void CanvasPass::Prepare(PixelArea picture) {
    area = picture;
    // Tidying may move or drop pictures, so it must precede Build, which takes their coordinates.
    atlas.Tidy();
    list.Build(engine, atlas, DisplayScale());
    // This compares the list alone; the area and the atlas count only in the key below.
    moved = std::exchange(shown, list.fingerprint) != list.fingerprint;
    // A picture that the atlas changed under the same coordinates would not show in the list, and
    // a model may move within its place.
    std::uint64_t key = list.fingerprint;
    Mixer mixer(key);
    mixer.Add(area);
    mixer.Add(atlas.Changes());
    // The exchange stands first so that the key is stored even in a frame with models.
    const bool same = std::exchange(calmKey, key) == key && !list.hasModels;
    // While frames differ, the short circuit leaves afresh set, so the first unchanged frame after
    // Forget still counts as 0.
    calmFrames = same && !std::exchange(afresh, false) ? calmFrames + 1 : 0;
    // An interface that pauses for a frame or two within its animations would pay for a picture
    // that it never shows again.
    calm = calmFrames >= calmFramesBeforeKeeping;
    const bool looping = !list.looping.empty();
    stoodStill = same && calmFrames > 0 && !looping && !std::exchange(loopedBefore, looping);
}

float CanvasPass::DisplayScale() const {
    return static_cast<float>(area.size.x) / engine.ScreenSize().x;
}

Vector2 CanvasPass::ToDisplay(Vector2 position) const {
    return Vector2(area.origin) + position * DisplayScale();
}

// The box starts inside out, so the first vertex sets both corners.
Rect CanvasPass::BoxOfIndices(std::size_t first, std::size_t count) const {
    Rect box{Vector2(std::numeric_limits<float>::max()),
             Vector2(std::numeric_limits<float>::lowest())};
    for (const std::uint32_t vertex : std::span(list.indices).subspan(first, count)) {
        box.min = glm::min(box.min, list.vertices[vertex].position);
        box.max = glm::max(box.max, list.vertices[vertex].position);
    }
    return {ToDisplay(box.min), ToDisplay(box.max)};
}

void CanvasPass::MarkLoops(Cells& cells) const {
    for (const auto& [first, count] : list.looping) {
        const Rect box = BoxOfIndices(first, count);
        cells.Mark(box.min, box.max);
    }
}

void CanvasPass::Draw(glm::ivec2 surface) {
    // A scene's switch, in which memory peaks, or a fight gives it back at once.
    if (!calm) still.Forget();
    if (list.batches.empty()) return;
    if (!calm) {
        BeginBatches();
        for (const DrawList::Batch& batch : list.batches) {
            batch.model ? DrawModel(batch) : DrawTriangles(batch);
        }
        return;
    }

    // What the loops paint when the picture is taken is not kept, nor where they paint now.
    if (!still.Holds(calmKey, surface)) {
        still.Redraw(calmKey, surface);
        BeginBatches();
        // No batch has a model here, because Prepare never counts a frame with models as calm.
        for (const DrawList::Batch& batch : list.batches) DrawTriangles(batch);
        covered.Reset(surface);
        loopedThen.Reset(surface);
        // Marking single triangles keeps the gaps between distant parts of one batch out of
        // covered.
        for (std::size_t first = 0; first + 2 < list.indices.size(); first += 3) {
            const Rect triangle = BoxOfIndices(first, 3);
            covered.Mark(triangle.min, triangle.max);
        }
        MarkLoops(loopedThen);
    }
    // A loop that has moved since the picture was taken leaves its old place live too, to be
    // repainted without it. Starting from loopedThen each time keeps the places of frames in
    // between from piling up.
    live = loopedThen;
    MarkLoops(live);
    kept = covered;
    // Blended batches must not be painted over their own kept image: a panel at half opacity would
    // end up covering three quarters.
    kept.Remove(live);
    still.Show(kept.Rectangles());
    DrawLive(live.Rectangles());
}

// The calm state itself lasts until the next Prepare, which then counts from 0 again.
void CanvasPass::Forget() {
    still.Forget();
    afresh = true;
}

void CanvasPass::DrawLive(const std::vector<Rect>& rectangles) {
    if (rectangles.empty()) return;
    boxes.clear();
    for (const DrawList::Batch& batch : list.batches)
        boxes.push_back(BoxOfIndices(batch.firstIndex, batch.indexCount));
    BeginBatches();
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& rectangle : rectangles) {
        const glm::ivec2 low = rectangle.min;
        const glm::ivec2 size = glm::ivec2(rectangle.max) - low;
        glScissor(low.x, low.y, size.x, size.y);
        // Batches keep the list's order within each rectangle, since blending depends on it.
        for (std::size_t at = 0; at < list.batches.size(); ++at) {
            const Rect& box = boxes[at];
            if (box.max.x < rectangle.min.x || box.min.x > rectangle.max.x ||
                box.max.y < rectangle.min.y || box.min.y > rectangle.max.y)
                continue;
            DrawTriangles(list.batches[at]);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void CanvasPass::BeginBatches() {
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    world.BeginCanvases(area);

    // The index buffer's binding belongs to the vertex array, which therefore has to be bound
    // before the indices are uploaded.
    glBindVertexArray(vertexArray.Id());
    vertices.Upload(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
    indices.Upload(GL_ELEMENT_ARRAY_BUFFER, list.indices, GL_STREAM_DRAW);
}

void CanvasPass::DrawTriangles(const DrawList::Batch& batch) {
    (batch.page == Picture::blankPage ? plain : textured).Use();
    // Bound for each batch, as a model drawn in between may leave another array bound.
    glBindVertexArray(vertexArray.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch.page);
    SetEnabled(GL_BLEND, batch.blended);
    // The colours are premultiplied, so the source is not multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawIndexed(batch.indexCount, GL_UNSIGNED_INT, batch.firstIndex * sizeof(std::uint32_t));
}

void CanvasPass::DrawModel(const DrawList::Batch& batch) {
    const Vector2 scale = Vector2(area.size) / engine.ScreenSize();
    const glm::ivec2 min = glm::round(batch.clip.min * scale);
    // Rounding both edges, not the size, lets neighbouring clips meet: at scale 1.25, 1 to 3 and 3
    // to 5 become 1 to 4 and 4 to 6.
    const glm::ivec2 size = glm::ivec2(glm::round(batch.clip.max * scale)) - min;
    glScissor(area.origin.x + min.x, area.origin.y + min.y, size.x, size.y);
    SetEnabled(GL_SCISSOR_TEST, size != area.size);
    world.DrawInCanvas(*batch.model, batch.alpha);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace brinvale
