#include "platform/render/shaders/shaders.h"

namespace brinvale::shaders {

const Source sky{.vertex = R"(
uniform vec4 horizonColor;
uniform vec4 zenithColor;
out vec3 color;

void main() {
    vec3 world, normal;
    Place(world, normal);
    // Just inside the far plane, however large or small the dome is.
    gl_Position.z = gl_Position.w * 0.999999;
    color = mix(horizonColor.rgb, zenithColor.rgb, sqrt(max(-ToEye(world).y, 0.0)));
}
)",
                 .fragment = R"(
in vec3 color;
out vec4 pixel;

void main() { pixel = vec4(color, 1.0); }
)"};

}  // namespace brinvale::shaders
