#include "platform/render/shaders/shaders.h"

namespace brinvale::shaders {

// The picture is the water at rest, reflections and all, as seen from one point. The waves bend the
// line of sight into it, and add their crests and the sun's glints.
const Source water{.vertex = R"(
uniform vec4 paintedFrom;
// The slopes (x / z, y / z) at the picture's left, top, right and bottom edges.
uniform vec4 paintedFrame;
out vec2 place;
flat out vec4 toPicture;

void main() {
    vec3 world, normal;
    Place(world, normal);
    place = world.xz - paintedFrom.xz;
    vec2 scale = 1.0 / (paintedFrame.zw - paintedFrame.xy);
    toPicture = vec4(scale, -paintedFrame.xy * scale);
}
)",
                   .fragment = R"(
uniform vec4 paintedFrom;
uniform vec4 glintColor;
// The sun's path lies where x / z has this value.
uniform float glintSlope;
uniform float swell;
uniform float crests;
in vec2 place;
flat in vec4 toPicture;
out vec4 pixel;

// Four waves of period 1 at once, from parabolas: much cheaper than sines on a CPU.
vec4 Waves(vec4 phase) {
    vec4 t = fract(phase) * 2.0 - 1.0;
    return 4.0 * t * (1.0 - abs(t));
}

void main() {
    vec2 slopes = vec2(place.x, -paintedFrom.y) / place.y;
    vec4 rollers = Waves(place.x * vec4(0.11, -0.17, 0.23, -0.05) +
                         place.y * vec4(0.31, 0.23, 0.13, 0.43) + time * vec4(0.17, 0.13, -0.09, 0.21));
    vec4 ripples = Waves(place.x * vec4(0.37, -0.53, 0.83, -0.19) +
                         place.y * vec4(1.31, 1.03, 0.71, 1.73) + time * vec4(0.31, 0.23, -0.27, 0.37) +
                         rollers.yzwx * 0.2);
    // Waves fade out before they become finer than a pixel.
    vec2 visible = clamp(slopes.y * vec2(-14.0, -7.0) - vec2(0.25, 0.6), 0.0, 1.0);
    float roll = dot(rollers, vec4(0.25)) * visible.x;
    float ripple = dot(ripples, vec4(0.3, 0.28, 0.2, 0.22)) * visible.y;

    vec2 bent = vec2(rollers.w * visible.x * 0.25 + roll * 0.6 + ripple, ripple - roll);
    bent *= swell * (0.002 - slopes.y * 0.022);
    vec3 color = texture(picture, (slopes + bent) * toPicture.xy + toPicture.zw).rgb;

    // Faces tilted away from the eye catch more of the sky.
    color *= 1.0 + swell * (roll * 0.07 + clamp(ripple * 5.0, -1.0, 1.0) * 0.022);

    // A thin line where the ripples cross their mean, as wide as the roller under it is high.
    float sunPath = max(1.0 - abs(slopes.x - glintSlope) * 7.0 + slopes.y * 1.3, 0.0);
    float crest = (roll - 0.2 + sunPath * 0.45) * 0.42 - abs(ripple - 0.25);
    crest = clamp(crest * (8.0 - slopes.y * 36.0), 0.0, 1.0) * visible.y;
    pixel = vec4(mix(color, glintColor.rgb, crest * (crests + sunPath)), 1.0);
}
)"};

}  // namespace brinvale::shaders
