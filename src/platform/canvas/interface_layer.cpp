/*
 * Tracks which 32-pixel cells of the screen are touched, joins them into rectangles, and keeps an
 * offscreen picture that is laid over the screen within such rectangles. After Redraw binds that
 * picture's framebuffer, drawing lands in it until Show binds the screen again. Show with any
 * rectangles reads the picture, so a Redraw must have come since the last Forget.
 */
#include "platform/canvas/interface_layer.h"

#include <algorithm>

namespace brinvale {
namespace {

// Nothing flips y: corner (0, 0) becomes (-1, -1), the origin that gl_FragCoord counts from, so a
// rectangle covers the very texels it names.
constexpr auto vertexShader = R"(
uniform vec2 surface;
layout(location = 0) in vec2 corner;
void main() {
    gl_Position = vec4(corner / surface * 2.0 - 1.0, 0.0, 1.0);
})";

// Pixel for pixel, with no filtering.
constexpr auto fragmentShader = R"(
uniform sampler2D picture;
out vec4 pixel;
void main() {
    pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
})";

}  // namespace

void Cells::Reset(glm::ivec2 size) {
    surface = size;
    // Rounds up, so that a partial cell at the edge counts: a height of 1080 gives (1080 + 31) /
    // 32 = 34 rows, the last one 24 pixels high.
    count = (size + side - 1) / side;
    marked.assign(static_cast<size_t>(count.x) * count.y, false);
}

void Cells::Mark(Vector2 low, Vector2 high) {
    const auto cellOf = [&](Vector2 pixel) {
        return glm::clamp(glm::ivec2(glm::floor(pixel / static_cast<float>(side))), glm::ivec2(0),
                          count - 1);
    };
    // Without this, the clamping in cellOf would mark cells at the border for a box wholly off the
    // surface.
    if (high.x < 0 || high.y < 0 || low.x >= surface.x || low.y >= surface.y) return;
    const glm::ivec2 from = cellOf(low);
    // The high edge counts as touched: x from 40 to 64 marks columns 1 and 2.
    const glm::ivec2 to = cellOf(high);
    for (int y = from.y; y <= to.y; ++y) {
        std::fill_n(marked.begin() + y * count.x + from.x, to.x - from.x + 1, true);
    }
}

void Cells::Add(const Cells& other) {
    for (size_t cell = 0; cell < marked.size(); ++cell)
        marked[cell] = marked[cell] || other.marked[cell];
}

void Cells::Remove(const Cells& other) {
    for (size_t cell = 0; cell < marked.size(); ++cell)
        marked[cell] = marked[cell] && !other.marked[cell];
}

bool Cells::Marked(int x, int y) const {
    return marked[static_cast<size_t>(y) * count.x + x];
}

// The result is the member itself, so the next call overwrites what the caller holds.
const std::vector<Rect>& Cells::Rectangles() {
    rectangles.clear();
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x;) {
            if (!Marked(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < count.x && Marked(x, y)) ++x;
            const Vector2 low = Vector2(start, y) * static_cast<float>(side);
            const Vector2 high =
                glm::min(Vector2(x, y + 1) * static_cast<float>(side), Vector2(surface));
            // A run under one just as wide makes it taller.
            const auto above = std::ranges::find_if(rectangles, [&](const Rect& each) {
                // Marked columns 2 to 4 in rows 0 and 1 give one rectangle from (64, 0) to (160,
                // 64).
                return each.min.x == low.x && each.max.x == high.x && each.max.y == low.y;
            });
            if (above != rectangles.end()) {
                above->max.y = high.y;
            } else {
                rectangles.push_back({low, high});
            }
        }
    }
    return rectangles;
}

InterfaceLayer::Picture::Picture(glm::ivec2 size) : size(size) {
    color.Upload(size, {}, {});
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
}

InterfaceLayer::InterfaceLayer() : program(vertexShader, fragmentShader) {
    program.Use();
    program.Set("picture", 0);
    glBindVertexArray(layout.Id());
    corners.Upload(GL_ARRAY_BUFFER, triangles);
    SetVertexInput(0, 2, GL_FLOAT, sizeof(glm::vec2), 0);
}

bool InterfaceLayer::Holds(std::uint64_t wanted, glm::ivec2 surface) const {
    return picture && picture->size == surface && key == wanted;
}

void InterfaceLayer::Redraw(std::uint64_t wanted, glm::ivec2 surface) {
    if (!picture || picture->size != surface) {
        picture.reset();
        picture.emplace(surface);
    }
    key = wanted;
    glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer.Id());
    // A scissor left on would limit the clear, and parts of the old picture would stay.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void InterfaceLayer::Show(const std::vector<Rect>& rectangles) {
    // Comes before the early return, so that later drawing reaches the screen even when there is
    // nothing to lay over it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (rectangles.empty()) return;
    triangles.clear();
    for (const Rect& area : rectangles) {
        const Vector2 low = area.min;
        const Vector2 high = area.max;
        triangles.insert(
            triangles.end(),
            {low, {high.x, low.y}, {low.x, high.y}, {high.x, low.y}, high, {low.x, high.y}});
    }
    glViewport(0, 0, picture->size.x, picture->size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The colours already hold their alpha: 0.5 at alpha 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    program.Set("surface", Vector2(picture->size));
    picture->color.Bind();
    glBindVertexArray(layout.Id());
    corners.Upload(GL_ARRAY_BUFFER, triangles, GL_STREAM_DRAW);
    DrawVertices(GL_TRIANGLES, 0, triangles.size());
}

}  // namespace brinvale
