/*
 * Builds a landscape from a script and paints a still picture of it. `LitLayers` places the props
 * and bakes the daylight into them before the water is painted from them. `PaintPreview` then
 * combines the finished pictures and shapes without changing the landscape.
 */
#include "bake/scenery/landscape.h"

#include "bake/scenery/sky.h"
#include "bake/scenery/water.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

Layers LitLayers(const Script& script, const Terrain& terrain, const Daylight& daylight,
                 const Sight& sight) {
    Layers layers = Furnish(script, terrain);
    for (Shape* layer : {&layers.ground, &layers.bed, &layers.air})
        daylight.BakeInto(*layer, sight);
    return layers;
}

}  // namespace

// Members are built in the order the struct declares them, and each reads only earlier ones.
// Moving a declaration there could hand an unbuilt member to a later one.
Landscape::Landscape(const Script& script)
    : sight(script),
      eye(sight.eye),
      daylight(script),
      terrain(script),
      layers(LitLayers(script, terrain, daylight, sight)),
      sky(PaintSky(script)),
      water(PaintWater(script, {eye, daylight, terrain, layers, sky})) {}

Vista PaintPreview(const Landscape& landscape, glm::ivec2 size) {
    constexpr float halfWidth = 0.5f, top = 0.3f;
    // Drawn twice as large for smooth edges.
    Vista preview({{-halfWidth, top}, {halfWidth, top - 2 * halfWidth * size.y / size.x}},
                  size * 2);
    preview.PaintAll([&](vec2 slopes, vec3) {
        if (slopes.y >= 0) return landscape.sky.Sample(slopes);
        // A ray from the eye meets the water at `eye.y / -slopes.y`: from a height of 6, a slope
        // of -0.1 lands 60 ahead.
        const vec2 onWater = vec2(slopes.x, 1) * (landscape.eye.y / -slopes.y);
        const float wave = Ripple(onWater * vec2(0.7f, 1.7f)) * std::min(-slopes.y * 8, 1.0f);
        const vec3 colour = landscape.water.Sample(slopes + vec2(wave * 0.005f, wave * 0.002f));
        return colour * (1 + 0.025f * wave) + 0.12f * glm::smoothstep(0.68f, 0.76f, wave);
    });
    preview.Draw(Shape(landscape.layers.ground).Add(landscape.layers.air), landscape.eye);
    return preview.Halved();
}

}  // namespace brinvale::bake
