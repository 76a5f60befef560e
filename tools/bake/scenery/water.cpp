#include "bake/scenery/water.h"

namespace brinvale::bake {
namespace {

using glm::smoothstep;
using glm::vec2;
using glm::vec3;

constexpr glm::ivec2 pictureSize(768, 640);

/// The mirror image, which is what an eye as far below the water would see above it.
Vista PaintReflection(const Vista::Frame& frame, const Surroundings& around) {
    Vista mirror({{frame.topLeft.x, -frame.bottomRight.y}, {frame.bottomRight.x, -frame.topLeft.y}},
                 pictureSize);
    mirror.PaintAll([&](vec2 slopes, vec3) { return around.sky.Sample(slopes); });
    mirror.Draw(around.scenery, around.eye * vec3(1, -1, 1));
    return mirror;
}

/// Waves draw a reflection out towards the eye.
vec3 Smeared(const Vista& mirror, vec2 slopes, float length) {
    constexpr int reach = 3;
    vec3 sum(0);
    for (int step = -reach; step <= reach; ++step) {
        sum += mirror.Sample({slopes.x + step % 2 * 0.0007f, -slopes.y + length * step / reach});
    }
    return sum / float(2 * reach + 1);
}

/// The bed under the water: it shelves away from the shores and rises in shoals.
class Bed {
public:
    Bed(const Script& script, const Statement& water)
        : colours(water.Colours("colours")),
          shelf(water.Number("shelf")),
          weed(water.Colour("weed", colours.back())) {
        for (const Statement& shoal : script.All("shoal")) {
            shoals.push_back({shoal.Pair("at"), shoal.Pair("radii"), shoal.Number("depth")});
        }
    }

    float Shelf() const { return shelf; }

    vec3 ColourAt(vec2 at, float offshore) const {
        const float mottle = Rough(at * 0.22f);
        float depth = std::pow(std::max(offshore, 0.0f) / shelf, 0.7f);
        for (const Shoal& shoal : shoals) {
            const float out = glm::length((at - shoal.centre) / shoal.radii) + 0.2f * mottle;
            depth = glm::mix(std::min(shoal.depth, depth), depth, smoothstep(0.15f, 1.0f, out));
        }
        const float grows = smoothstep(0.1f, 0.3f, depth) * smoothstep(0.95f, 0.5f, depth);
        const float weedy = grows * smoothstep(0.2f, 0.36f, Rough(at * 0.55f + 31.0f));
        return glm::mix(Ramp(colours, depth), weed, weedy * 0.4f);
    }

private:
    struct Shoal {
        vec2 centre;
        vec2 radii;
        float depth;
    };
    std::vector<vec3> colours;
    float shelf;
    vec3 weed;
    std::vector<Shoal> shoals;
};

}  // namespace

Vista PaintWater(const Script& script, const Surroundings& around) {
    const Statement& statement = script.Only("water");
    const vec2 dip = script.Only("eye").Pair("dip", {0, 1});
    const float halfWidth = script.Only("eye").Number("half_width", 0.6f);
    const vec2 mirroring = statement.Pair("mirror");
    const vec3 tint = statement.Colour("tint");
    const float smear = statement.Number("smear"), foam = statement.Number("foam", 0);
    const Bed bed(script, statement);

    Vista water({{-halfWidth, -dip.x}, {halfWidth, -dip.y}}, pictureSize);
    const Vista mirror = PaintReflection(water.Edges(), around);
    water.PaintAll([&](vec2 slopes, vec3) {
        const vec3 at = around.eye + vec3(slopes, 1) * (around.eye.y / -slopes.y);
        const vec2 place(at.x, at.z);
        const float offshore = around.terrain.DistanceToShore(place, bed.Shelf());
        const vec3 body = glm::mix(bed.ColourAt(place, offshore), around.daylight.fogColour,
                                   0.5f * around.daylight.Veil(at, around.eye));
        // Water mirrors most where it is seen at a glancing angle.
        const float glancing = smoothstep(0.62f, 0.0f, -slopes.y);
        const vec3 reflection =
            Smeared(mirror, slopes, smear * std::min(0.15f - slopes.y * 4, 1.0f)) * tint;
        const vec3 colour =
            glm::mix(body, reflection, glm::mix(mirroring.x, mirroring.y, glancing * glancing));
        const float surf =
            smoothstep(foam, foam * 0.5f, offshore + foam * 0.4f * Ripple(place * 0.8f));
        return foam > 0 ? glm::mix(colour, vec3(1), 0.75f * surf) : colour;
    });
    return water;
}

}  // namespace brinvale::bake
