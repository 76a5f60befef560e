/*
 * Works out a scene's light and fog and writes them into the colours of a shape. The constructor
 * reads the numbers that both methods use, and `BakeInto` asks `Veil` how much fog covers each
 * corner. It overwrites the colours it starts from, so a second run over the same shape would
 * light and fog it twice.
 */
#include "bake/scenery/daylight.h"

namespace brinvale::bake {

using glm::vec3;

Daylight::Daylight(const Script& script) {
    const Statement &sun = script.Only("sun"), &air = script.Only("air");
    const glm::vec2 bearing = OnCircle(glm::radians(sun.Number("bearing")));
    const glm::vec2 elevation = OnCircle(glm::radians(sun.Number("elevation")));
    // A bearing of 0 points along +z and one of 90 along +x. The result has length 1, which the
    // dot product in `BakeInto` relies on.
    toSun = {bearing.y * elevation.x, elevation.y, bearing.x * elevation.x};
    sunColour = sun.Colour("colour");
    skyLight = air.Colour("sky_light");
    bounceLight = air.Colour("bounce_light");
    fogColour = air.Colour("fog");
    fogDistance = air.Number("fog_distance");
    mist = air.Pair("mist", {0, 1});
}

float Daylight::Veil(vec3 at, vec3 eye) const {
    constexpr float clearDistance = 30;
    const float thickness = 1 + mist.x * std::exp(-std::max(at.y, 0.0f) / mist.y);
    const float distance = std::max(glm::distance(at, eye) - clearDistance, 0.0f);
    return 1 - std::exp(-distance * thickness / fogDistance);
}

void Daylight::BakeInto(Shape& shape, const Sight& sight) const {
    constexpr float sunStrength = 0.56f, glowThroughFog = 0.55f;
    for (Facet& facet : shape.facets) {
        const vec3 normal = facet.Normal();
        const vec3 light =
            glm::mix(bounceLight, skyLight, 0.5f + 0.5f * normal.y) +
            sunColour * sunStrength * glm::smoothstep(-0.25f, 1.0f, glm::dot(normal, toSun));
        for (int corner = 0; corner < 3; ++corner) {
            vec3& colour = facet.colours[corner];
            const vec3 at = facet.corners[corner];
            const float veil = Veil(at, sight.EyeFor(at));
            colour = glm::min(facet.glows ? colour : colour * light, 1.0f);
            // Glowing facets take 45% of the veil: where 0.6 of a plain facet is hidden, 0.27 of a
            // glowing one is.
            colour = glm::mix(colour, fogColour, facet.glows ? veil * (1 - glowThroughFog) : veil);
        }
    }
}

}  // namespace brinvale::bake
