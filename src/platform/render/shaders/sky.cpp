#include "platform/render/shaders/shaders.h"

namespace brinvale::shaders {

// A painted backdrop. It sways to and fro over minutes, which reads as drifting clouds and keeps
// them near their reflections in the water.
const Source sky{.vertex = R"(
out vec2 uv;

void main() {
    vec3 world, normal;
    Place(world, normal);
    // Just inside the far plane, however far away the backdrop stands.
    gl_Position.z = gl_Position.w * 0.999999;
    uv = inUv + vec2(0.014 * sin(time * 0.05), 0.0);
}
)",
                 .fragment = R"(
in vec2 uv;
out vec4 pixel;

void main() { pixel = vec4(texture(picture, uv).rgb, 1.0); }
)"};

}  // namespace brinvale::shaders
