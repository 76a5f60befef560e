#include "platform/render/shaders/shaders.h"

namespace brinvale::shaders {

const Source water{.vertex = R"(
out vec3 world;
out vec2 uv;
out vec4 color;

void main() {
    vec3 normal;
    Place(world, normal);
    uv = inUv + pictureOffset;
    color = inColor * tint;
}
)",
                   .fragment = R"(
in vec3 world;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() {
    vec3 body = color.rgb;
#ifdef TEXTURED
    body *= texture(picture, uv).rgb;
#endif
    float wave = sin(world.z * 1.7 + sin(world.x * 0.9 + time) + time * 1.3);
    float grazing = 1.0 - ToEye(world).y;
    grazing *= grazing * grazing;
    pixel = vec4(mix(body * (1.0 + 0.05 * wave), fogColor, grazing * grazing * 0.6), 1.0);
}
)"};

}  // namespace brinvale::shaders
