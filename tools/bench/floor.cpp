/*
 * Draws one textured quad into the window's picture area. The constructor needs a current GL
 * context and uploads the texture and corners once. Draw then sets the framebuffer, tests,
 * blending and viewport anew each time, because other drawing in the same context may have changed
 * them.
 */
#include "floor.h"

#include <array>
#include <vector>

namespace brinvale::bench {
namespace {

constexpr int textureSize = 1024;

constexpr auto vertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr auto fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() {
    pixel = texture(picture, uv);
})";

/// Soft stripes, so that sampling has something to blend.
std::vector<std::uint8_t> Pattern() {
    std::vector<std::uint8_t> pixels(size_t{4} * textureSize * textureSize);
    for (int y = 0; y < textureSize; ++y) {
        for (int x = 0; x < textureSize; ++x) {
            std::uint8_t* pixel = &pixels[4 * (size_t(y) * textureSize + x)];
            // 1023 / 4 = 255, so x and y each run once through a byte's range across the picture,
            // while the exclusive or below has to be masked to fit.
            pixel[0] = static_cast<std::uint8_t>(x / 4);
            pixel[1] = static_cast<std::uint8_t>(y / 4);
            pixel[2] = static_cast<std::uint8_t>((x ^ y) & 0xff);
            pixel[3] = 255;
        }
    }
    return pixels;
}

}  // namespace

FloorQuad::FloorQuad() : program(vertexShader, fragmentShader) {
    std::vector<std::uint8_t> pattern = Pattern();
    texture.Upload({textureSize, textureSize}, pattern, {.mipmaps = true});
    // In this order a strip's four corners make two triangles that share a diagonal and cover the
    // whole viewport.
    constexpr std::array<glm::vec2, 4> strip{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    // Bound first, since a vertex array records the vertex input set while it is bound.
    glBindVertexArray(layout.Id());
    corners.Upload(GL_ARRAY_BUFFER, strip);
    SetVertexInput(0, 2, GL_FLOAT, sizeof(glm::vec2), 0);
    program.Use();
    program.Set("picture", 0);
}

void FloorQuad::Draw(const Window& window) {
    const PixelArea area = window.PictureArea();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor test but not the viewport, so with the test off the whole window
    // turns black, also outside the picture area.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    program.Use();
    texture.Bind();
    glBindVertexArray(layout.Id());
    DrawVertices(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace brinvale::bench
