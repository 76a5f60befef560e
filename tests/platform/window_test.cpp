/*
 * Checks how a window fits a picture into its pixels, turns mouse positions into screen positions
 * and shows a texture without a display. The last test reads its drawing back through a
 * screenshot.
 */
#include "platform/window/window.h"

#include <gmock/gmock.h>

#include "platform/render/gl_objects.h"
#include "platform/render/screenshot.h"
#include "platform/render/shader_program.h"

namespace brinvale {
namespace {

TEST(Window, LetterboxesOnEitherAxis) {
    // The smaller scale wins: of 10 and 2, 2 gives 200 by 400, and the spare 800 is split into 400
    // a side. In the last case 0.5 gives 50 by 100, with 150 above and below.
    const PixelArea wide = Letterbox({100, 200}, {1000, 400});
    EXPECT_EQ(wide.origin, glm::ivec2(400, 0));
    EXPECT_EQ(wide.size, glm::ivec2(200, 400));
    EXPECT_EQ(Letterbox({100, 200}, {50, 400}).origin, glm::ivec2(0, 150));
}

TEST(Window, MapsTheMouseOntoTheLogicalScreen) {
    const Window window({.size = {45, 90}, .headless = true});
    EXPECT_EQ(window.ScreenSize(), glm::ivec2(1125, 2250));
    // The mouse counts down from the top and the screen counts up from the bottom, at 25 units a
    // pixel here.
    EXPECT_EQ(window.ToScreen({0, 0}), glm::vec2(0, 2250));
    EXPECT_EQ(window.ToScreen({45, 90}), glm::vec2(1125, 0));
}

TEST(Window, DrawsAPremultipliedTextureTopRowFirstWithNoDisplay) {
    const Window window({.size = {2, 2}, .headless = true});
    const ShaderProgram program(
        R"(out vec2 uv;
           void main() {
               uv = vec2(gl_VertexID % 2, gl_VertexID / 2);
               gl_Position = vec4(uv.x * 2.0 - 1.0, 1.0 - uv.y * 2.0, 0, 1);
           })",
        R"(in vec2 uv; uniform sampler2D picture; out vec4 pixel;
           void main() { pixel = texture(picture, uv); })");
    GlTexture texture;
    // Two RGBA texels, top first. Alpha 51 is a fifth of 255, so green 200 has to show as 40.
    std::array<std::uint8_t, 8> pixels{255, 0, 0, 255, 0, 200, 0, 51};
    texture.Upload({1, 2}, pixels, {});
    program.Use();
    DrawVertices(GL_TRIANGLE_STRIP, 0, 4);

    const Screenshot shot(window.PictureArea());
    EXPECT_EQ(shot.At(0, 0), glm::ivec3(255, 0, 0));
    EXPECT_EQ(shot.At(1, 1), glm::ivec3(0, 40, 0));
    EXPECT_THROW(ShaderProgram("nonsense", "nonsense"), std::runtime_error);
}

}  // namespace
}  // namespace brinvale
