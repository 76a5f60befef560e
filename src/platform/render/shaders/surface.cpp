/*
 * Holds the GLSL text for meshes and quads, with features chosen by #define lines. The surface
 * stages build on the two prefixes: Place puts the vertex in the world, then ToEye, Daylight and
 * FogAt work from its position and normal. Fog and simple light are settled per vertex and reach
 * the pixel as a factor, `color`, and an addition, `glow`. In both shaders `hiding` scales alpha
 * alone, so at 0 a premultiplied blend adds light without covering what lies behind.
 */
#include "platform/render/shaders/shaders.h"

namespace brinvale::shaders {

// Daylight blends the two ambient colors by the normal's height: y = 1 takes the sky's, -1 the
// ground's, 0 half of each. FogAt multiplies by fogRange.y instead of dividing: fog from 50 to 150
// is (50, 0.01), and a point 100 away gets 0.5.
const std::string_view common = R"(
uniform mat4 viewProjection;
uniform vec3 eye;
// For an orthographic view, the direction toward the eye with w = 1.
uniform vec4 flatSight;
uniform float time;
uniform vec4 toLight[2];
uniform vec4 lightColor[2];
uniform vec3 ambientSky;
uniform vec3 ambientGround;
uniform vec3 fogColor;
// The start, and one over the distance from there to the end.
uniform vec2 fogRange;

// Premultiplied, as is every pixel written.
uniform sampler2D picture;
uniform vec2 pictureOffset;
uniform vec4 tint;

vec3 ToEye(vec3 world) { return mix(normalize(eye - world), flatSight.xyz, flatSight.w); }
vec3 Daylight(vec3 normal) {
    return mix(ambientGround, ambientSky, normal.y * 0.5 + 0.5) +
           lightColor[0].rgb * max(dot(normal, toLight[0].xyz), 0.0) +
           lightColor[1].rgb * max(dot(normal, toLight[1].xyz), 0.0);
}
float FogAt(vec3 world) {
    return clamp((distance(eye, world) - fogRange.x) * fogRange.y, 0.0, 1.0);
}
)";

// Place adds the morph shifts before the bones bend the result. Bone numbers arrive scaled to
// 0..1: 7 / 255 times 255 plus 0.5 is cut to 7, whose rows start at 21, and 192 rows hold 64
// bones. `position * pose` takes the dot product with each row. A skinned mesh ignores `model`, so
// its bone matrices must lead straight into the world.
const std::string_view meshInputs = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
uniform mat4 model;
uniform mat3 normalModel;

#ifdef SKINNED
layout(location = 4) in vec4 inBones;
layout(location = 5) in vec4 inWeights;
// The first three rows of each bone's matrix.
uniform vec4 boneRows[192];
#endif

#ifdef MORPHED
layout(location = 6) in mat4x3 inPositionShifts;
layout(location = 10) in mat4x3 inNormalShifts;
uniform vec4 shiftWeights;
#endif

void Place(out vec3 world, out vec3 normal) {
    vec4 position = vec4(inPosition, 1.0);
    normal = inNormal;
#ifdef MORPHED
    position.xyz += inPositionShifts * shiftWeights;
    normal += inNormalShifts * shiftWeights;
#endif
#ifdef SKINNED
    ivec4 rows = ivec4(inBones * 255.0 + 0.5) * 3;
    mat3x4 pose = mat3x4(0.0);
    for (int i = 0; i < 4; ++i) {
        pose += inWeights[i] * mat3x4(boneRows[rows[i]], boneRows[rows[i] + 1], boneRows[rows[i] + 2]);
    }
    world = position * pose;
    normal = normalize(vec4(normal, 0.0) * pose);
#else
    world = (model * position).xyz;
    normal = normalize(normalModel * normal);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// Fog of 0.25 leaves 75% of the color and puts 25% fogColor into `glow`. Lighting per pixel
// switches the vertex light off, or Daylight would count twice. Five squarings raise the highlight
// to the power 32. CUT_OUT drops pixels under half alpha and divides the rest by it, which undoes
// the premultiplication and makes them opaque.
const Source surface{.vertex = R"(
uniform vec3 emission;
out vec4 color;
out vec3 glow;
out vec2 uv;
out vec3 facing;
out vec3 toEye;

void main() {
    vec3 world;
    Place(world, facing);
    uv = inUv + pictureOffset;
    toEye = ToEye(world);
    color = inColor * tint;
#if defined(LIT) && !defined(LIT_PER_PIXEL)
    color.rgb *= Daylight(facing);
#endif
    float fog = FogAt(world);
    color.rgb *= (1.0 - fog) * color.a;
    glow = mix(emission, fogColor, fog);
}
)",
                     .fragment = R"(
uniform float gloss;
// Fades the whole surface, as a canvas group does.
uniform float opacity;
// 0 for a surface that only adds light.
uniform float hiding;
in vec4 color;
in vec3 glow;
in vec2 uv;
in vec3 facing;
in vec3 toEye;
out vec4 pixel;

void main() {
    pixel = color;
#ifdef TEXTURED
    pixel *= texture(picture, uv);
#endif
#ifdef CUT_OUT
    if (pixel.a < 0.5) discard;
    pixel /= pixel.a;
#endif
#ifdef SOLID
    pixel.a = 1.0;
#endif
#ifdef LIT_PER_PIXEL
    vec3 normal = normalize(gl_FrontFacing ? facing : -facing);
    float highlight = max(dot(normal, normalize(toLight[0].xyz + toEye)), 0.0);
    highlight *= highlight; highlight *= highlight; highlight *= highlight;
    highlight *= highlight; highlight *= highlight;
    float rim = 1.0 - abs(dot(normal, toEye));
    vec3 shine = lightColor[0].rgb * highlight * 0.8 + ambientSky * rim * rim * rim * 0.6;
    pixel.rgb = pixel.rgb * Daylight(normal) + shine * gloss * pixel.a;
#endif
    pixel.rgb += glow * pixel.a;
    pixel *= vec4(vec3(opacity), opacity * hiding);
}
)"};

// Without a picture each quad shows a disc: 1 minus the length falls from 1 in the middle to 0 at
// the rim and below 0 in the corners. Sharpness 4 keeps it full out to 0.75 of the radius; 1 fades
// it from the middle on.
const Source quads{.vertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in float inSharpness;
uniform mat4 viewProjection;
uniform vec2 pictureOffset;
uniform vec4 tint;
uniform float opacity;
uniform float hiding;
out vec2 uv;
out vec4 color;
out float sharpness;

void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inUv + pictureOffset;
    color = inColor * tint;
    color = vec4(color.rgb, hiding) * color.a * opacity;
    sharpness = inSharpness;
}
)",
                   .fragment = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
in float sharpness;
out vec4 pixel;

void main() {
#ifdef TEXTURED
    pixel = color * texture(picture, uv);
#else
    pixel = color * smoothstep(0.0, 1.0, (1.0 - length(uv * 2.0 - 1.0)) * sharpness);
#endif
}
)"};

}  // namespace brinvale::shaders
