/*
 * Paints the water as a picture in slope space, pass over pass. The bed's colour and its haze come
 * first, then the sunken layers seen through the water, then the mirrored scenery with the sun's
 * glint, and last the foam. Each pass mixes into the colours the one before it left in the same
 * Vista, so their order shapes the result. Passes that need the terrain first turn a pixel's
 * slopes into a place on the water.
 */
#include "bake/scenery/water.h"

namespace brinvale::bake {
namespace {

using glm::smoothstep;
using glm::vec2;
using glm::vec3;

constexpr glm::ivec2 pictureSize(768, 768);

/// The mirror image, which is what an eye as far below the water would see above it.
Vista PaintReflection(const Vista::Frame& frame, const Surroundings& around) {
    // The y edges are negated and swapped, so the larger slope stays at the top: a water frame
    // from 0 down to -1.2 gives a mirror frame from 1.2 down to 0.
    Vista mirror({{frame.topLeft.x, -frame.bottomRight.y}, {frame.bottomRight.x, -frame.topLeft.y}},
                 pictureSize);
    // The sky goes first because it fills the whole picture; the ground is then drawn over it.
    mirror.PaintAll([&](vec2 slopes, vec3) { return around.sky.Sample(slopes); });
    mirror.Draw(around.layers.ground, around.eye * vec3(1, -1, 1));
    return mirror;
}

/// Waves draw a picture out towards the eye.
vec3 Smeared(const Vista& picture, vec2 slopes, float length) {
    constexpr int reach = 3;
    vec3 sum(0);
    for (int step = -reach; step <= reach; ++step) {
        // The offsets run from -length to +length. As `length` is a float and comes first, step /
        // reach is never cut to a whole number. Odd steps also shift sideways, to the left below
        // the middle and to the right above it.
        sum += picture.Sample({slopes.x + step % 2 * 0.0007f, slopes.y + length * step / reach});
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
        // Depth is 0 at the shore and 1 at the shelf's edge, and falls away fastest near land: a
        // quarter of the way out it is already 0.25^0.7, about 0.38. The clamp matters, since a
        // negative base would give NaN.
        float depth = std::pow(std::max(offshore, 0.0f) / shelf, 0.7f);
        for (const Shoal& shoal : shoals) {
            const float out = glm::length((at - shoal.centre) / shoal.radii) + 0.2f * mottle;
            // A shoal can raise the bed but never lower it: with depth 0.3 it lifts a bed at 0.8,
            // yet leaves one at 0.2 alone.
            depth = glm::mix(std::min(shoal.depth, depth), depth, smoothstep(0.15f, 1.0f, out));
        }
        // The second smoothstep has its edges reversed and so falls. Weed is thickest between
        // depths 0.3 and 0.5 and gone below 0.1 or above 0.95.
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
    // Must stay declared before `weed`, whose default is colours.back(): members are initialised
    // in order of declaration.
    std::vector<vec3> colours;
    float shelf;
    vec3 weed;
    std::vector<Shoal> shoals;
};

/// Where a line of sight meets the water, as (x, z).
vec2 PlaceSeen(vec2 slopes, vec3 eye) {
    // From 2 above the water, slopes (0.5, -0.25) meet it 2 / 0.25 = 8 ahead and 4 to the right.
    // The y slope must be negative; with the frame's top at the horizon, pixel centres still lie
    // half a pixel below it.
    return vec2(eye.x, eye.z) + vec2(slopes.x, 1) * (eye.y / -slopes.y);
}

void PaintBody(Vista& water, const Bed& bed, float clarity, const Surroundings& around) {
    water.PaintAll([&](vec2 slopes, vec3) {
        const vec2 place = PlaceSeen(slopes, around.eye);
        return glm::mix(bed.ColourAt(place, around.terrain.DistanceToShore(place, bed.Shelf())),
                        around.daylight.fogColour,
                        0.5f * around.daylight.Veil({place.x, 0, place.y}, around.eye));
    });
    Vista sunken = water;
    sunken.Draw(around.layers.bed, around.eye);
    water.PaintAll([&](vec2 slopes, vec3 body) {
        // Sunken things show where the eye looks down steeply: not at all up to a dip of 0.1, at
        // half of `clarity` at 0.35, in full from 0.6.
        const float shows = clarity * smoothstep(0.1f, 0.6f, -slopes.y);
        return glm::mix(body, Smeared(sunken, slopes, 0.002f), shows);
    });
}

void AddReflection(Vista& water, const Statement& statement, const Surroundings& around) {
    const Vista mirror = PaintReflection(water.Edges(), around);
    const vec2 mirroring = statement.Pair("mirror");
    const vec3 tint = statement.Colour("tint"), glint = statement.Colour("glint");
    const float smear = statement.Number("smear");
    const float sunSlope = statement.Number("glint_slope"),
                sunPath = statement.Number("sun_path", 0);
    water.PaintAll([&](vec2 slopes, vec3 body) {
        const float dip = -slopes.y;
        // Water mirrors most where it is seen at a glancing angle.
        const float glancing = smoothstep(0.7f, 0.0f, dip);
        const vec3 reflection =
            Smeared(mirror, {slopes.x, dip}, smear * std::min(0.15f + dip * 4, 1.0f));
        // mirroring.x is the strength seen steeply, mirroring.y the strength at the horizon. At a
        // dip of 0.35 `glancing` is 0.5, so its square takes the mix a quarter of the way from x
        // to y.
        const vec3 colour = glm::mix(body, reflection * tint,
                                     glm::mix(mirroring.x, mirroring.y, glancing * glancing));
        // The sun's path widens towards the eye, from 0.04 either side at the horizon to 0.1 at a
        // dip of 0.2.
        const float inPath = smoothstep(0.04f + dip * 0.3f, 0.0f, std::abs(slopes.x - sunSlope));
        return glm::mix(colour, glint, sunPath * inPath * glancing * smoothstep(0.03f, 0.12f, dip));
    });
}

void AddFoam(Vista& water, float width, const Surroundings& around) {
    water.PaintAll([&](vec2 slopes, vec3 colour) {
        const vec2 place = PlaceSeen(slopes, around.eye);
        const float offshore =
            around.terrain.DistanceToShore(place, 2 * width) + width * 0.4f * Ripple(place * 0.8f);
        // Foam is at its full 0.75 up to half of `width` offshore and ends at `width`; the ripple
        // scales with `width`, so the ragged edge keeps its proportions.
        return glm::mix(colour, vec3(1), 0.75f * smoothstep(width, width * 0.5f, offshore));
    });
}

}  // namespace

Vista PaintWater(const Script& script, const Surroundings& around) {
    const Statement &statement = script.Only("water"), &eye = script.Only("eye");
    const vec2 dip = eye.Pair("dip", {0, 1.2f});
    const float halfWidth = eye.Number("half_width", 0.6f);
    // The script gives dips as positive numbers downwards, hence the minus signs. The default
    // frame is 1.2 by 1.2, which suits the square picture.
    Vista water({{-halfWidth, -dip.x}, {halfWidth, -dip.y}}, pictureSize);
    PaintBody(water, Bed(script, statement), statement.Number("clarity"), around);
    AddReflection(water, statement, around);
    if (statement.Has("foam")) AddFoam(water, statement.Number("foam"), around);
    return water;
}

}  // namespace brinvale::bake
