/*
 * Paints the sky in layers, from back to front: the gradient with its wisps over the whole
 * picture, then the glows, then the clouds. Each painter gets a point and, for glows and clouds,
 * the colour already there, and returns the blend, so the order of the calls decides what covers
 * what. Positions are slopes, with 0 at the horizon.
 */
#include "bake/scenery/sky.h"

#include <algorithm>

namespace brinvale::bake {
namespace {

using glm::smoothstep;
using glm::vec2;
using glm::vec3;

/// Where the gradient ends. Above it the picture fades to one colour, which then goes on for ever.
constexpr float highestSlope = 0.46f, pictureTop = 0.6f;

Vista::Frame Around(vec2 centre, vec2 reach) {
    return {centre + vec2(-reach.x, reach.y), centre + vec2(reach.x, -reach.y)};
}

void PaintGradient(Vista& sky, const Statement& statement) {
    const std::vector<vec3> colours = statement.Colours("colours");
    const vec3 wispColour = statement.Colour("wisp_colour", vec3(1));
    const float wisps = statement.Number("wisps", 0);
    sky.PaintAll([&](vec2 at, vec3) {
        const vec3 clear = Ramp(colours, at.y / highestSlope);
        // Noise sampled far more densely upwards than sideways comes out as long, flat streaks;
        // the small share of x tilts them.
        const float streak = Rough(vec2(at.x * 4, (at.y - at.x * 0.1f) * 34) + 9.0f);
        // Keeps wisps away from the horizon and from the top edge, where the picture has to end in
        // one plain colour.
        const float band =
            smoothstep(0.0f, 0.12f, at.y) * smoothstep(pictureTop, highestSlope, at.y);
        return glm::mix(clear, wispColour, wisps * band * smoothstep(0.0f, 0.8f, streak));
    });
}

/// A halo, with the disc of the sun in it when `disc` gives its radius.
void PaintGlow(Vista& sky, const Statement& glow) {
    const vec2 centre = glow.Pair("at"), reach = glow.Pair("size");
    const vec3 colour = glow.Colour("colour");
    const float disc = glow.Number("disc", 0);
    sky.PaintArea(Around(centre, reach), [&](vec2 at, vec3 behind) {
        // Falls from 1 at the centre to 0 at the ellipse's rim. Cubed, it leaves an eighth of the
        // glow halfway out, so no rim shows.
        const float near = std::max(1 - glm::length((at - centre) / reach), 0.0f);
        const vec3 halo = glm::mix(behind, colour, near * near * near);
        // Softens the disc's edge over 1/300. With the default `disc` of 0 this is 0 everywhere,
        // and only the halo remains.
        const float inside = glm::clamp((disc - glm::distance(at, centre)) * 300, 0.0f, 1.0f);
        return glm::mix(halo, vec3(1, 0.99f, 0.9f), inside);
    });
}

/// A heap of round puffs on a flat base, each lit on the side towards the sun.
void PaintCloud(Vista& sky, const Statement& cloud, const Statement& palette, vec2 toSun) {
    struct Puff {
        vec2 centre;
        float radius;
    };
    const vec2 base = cloud.Pair("at"), size = cloud.Pair("size");
    const std::vector<vec3> colours = palette.Colours("cloud_colours");
    // Flat clouds get weaker side light: a height of 0.15 of the width gives 0.165, and the cap of
    // 0.3 applies from about 0.27.
    const float relief = std::min(1.1f * size.y / size.x, 0.3f);
    Chance chance(cloud.Seed());
    // Longer clouds get more puffs: one three times as wide as high has 14 + 18 = 32.
    std::vector<Puff> puffs(static_cast<size_t>(14 + 6 * size.x / size.y));
    const float summit = chance.Around(0.3f);
    for (size_t index = 0; index < puffs.size(); ++index) {
        Puff& puff = puffs[index];
        // Evenly along the base and in turn low, middling and high, which leaves no holes.
        const float across = 2 * (index + chance.Between(0, 1)) / puffs.size() - 1;
        const float storey = 0.08f + 0.24f * (index % 3) + chance.Between(0, 0.18f);
        // 0 at the summit and 1 at either end of the base, however far the summit is off centre.
        // Puffs thus grow and rise towards it.
        const float fromSummit =
            std::abs(across - summit) / (across < summit ? 1 + summit : 1 - summit);
        const float bulk = 0.22f + (1 - fromSummit * fromSummit) *
                                       (0.52f + 0.34f * Ripple({across * 3.4f, summit * 50}));
        puff.radius = size.y * (0.1f + bulk * chance.Between(0.12f, 0.28f));
        puff.centre = base + vec2(across * size.x / 2, size.y * bulk * storey);
    }
    // Highest first, so that in the loop below the lower puffs are laid over the higher ones.
    std::ranges::stable_sort(puffs, std::greater(), [](const Puff& puff) { return puff.centre.y; });

    const Vista::Frame area =
        Around(base + vec2(0, size.y / 2), size * vec2(0.5f, 0.7f) + vec2(size.y / 3, 0));
    sky.PaintArea(area, [&](vec2 at, vec3 behind) {
        // Shifts the point a little by noise, which frays the round outlines.
        const vec2 billowed = at + vec2(Ripple(at * 110.0f), Ripple(at * 110.0f + 40.0f)) * 0.0018f;
        const float rise = (billowed.y - base.y) / size.y;
        float cover = 0, light = 0;
        for (const auto& [centre, radius] : puffs) {
            const vec2 offset = (billowed - centre) / vec2(radius * 1.25f, radius);
            const float out = glm::length(offset);
            if (out >= 1) continue;
            const float lit = 0.2f + 0.85f * rise + relief * glm::dot(offset, toSun);
            const float edge = std::min((1 - out) * radius / 0.002f, 1.0f);
            // A puff's lower side melts into those behind it.
            const float shows = edge * smoothstep(-0.7f, 0.5f, offset.y);
            // Must come before `cover` is raised. For the first puff `cover` is 0, so its own
            // light counts in full; later, where a puff hardly shows over full cover, the light of
            // those behind stays.
            light = glm::mix(lit, light, cover * (1 - shows));
            cover = std::max(cover, edge);
        }
        // Clouds near the horizon let more sky through: 0.65 at a slope of 0.05, and the full 0.97
        // from 0.13 upwards.
        const float haze = glm::min(0.45f + at.y * 4, 0.97f);
        return glm::mix(behind, Ramp(colours, light),
                        cover * haze * smoothstep(-0.06f, 0.1f, rise));
    });
}

}  // namespace

Vista PaintSky(const Script& script) {
    Vista sky({{-0.6f, pictureTop}, {0.6f, -0.02f}}, {1000, 512});
    const Statement& palette = script.Only("sky");
    PaintGradient(sky, palette);
    for (const Statement& glow : script.All("glow")) PaintGlow(sky, glow);
    // Read even when the script has no clouds, so `lit_from` is required, and it must not be zero
    // in both halves.
    const vec2 toSun = glm::normalize(palette.Pair("lit_from"));
    for (const Statement& cloud : script.All("cloud")) PaintCloud(sky, cloud, palette, toSun);
    return sky;
}

}  // namespace brinvale::bake
