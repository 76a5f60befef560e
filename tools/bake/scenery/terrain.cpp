/*
 * Raises landforms as rings of corners joined into facets, colours them, and answers height and
 * shore queries. The constructor runs Build last, because Build reads the centre, radii and noise
 * offset. Heights are read back from the finished facets, so they agree with the drawn surface,
 * while shore distances use Outline, which also places the outer ring. Terrain merges the surfaces
 * and answers of its landforms.
 */
#include "bake/scenery/terrain.h"

#include <glm/geometric.hpp>

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

/// The share of the full height that a form reaches, from its shore (0) to its centre (1).
using Profile = float (*)(float inland);

Profile ProfileOf(const Statement& statement) {
    // Profiles run from 0 on the shore to 1 at the centre. The volcano's sum would end at 1.2, so
    // the cap levels its top from about 0.93 inland.
    static const std::map<std::string, Profile> profiles = {
        {"hill", [](float t) { return 0.25f * t + 0.75f * t * t * (3 - 2 * t); }},
        {"bank", [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }},
        {"peak", [](float t) { return t; }},
        {"cliff", [](float t) { return 0.62f * glm::smoothstep(0.03f, 0.5f, t) + 0.38f * t; }},
        {"volcano", [](float t) { return std::min(0.35f * t + 0.85f * t * t * t, 1.0f); }},
        {"flat", [](float t) { return std::min(t * 30, 1.0f); }},
    };
    const auto found = profiles.find(statement.Text("form"));
    if (found == profiles.end()) statement.Fail("unknown form " + statement.Text("form"));
    return found->second;
}

/// Colours the facets of a landform by their height and slope.
class Cover {
public:
    explicit Cover(const Statement& statement)
        : ground(statement.Colours("colours")),
          shore(statement.Colour("shore", ground.front())),
          rock(statement.Colour("rock", ground.front())),
          snow(statement.Colour("snow", Rgb(0xffffff))),
          shoreLine(statement.Number("shore_line", 0)),
          treeLine(statement.Number("tree_line", 1000)),
          snowLine(statement.Number("snow_line", 1000)),
          patchSize(statement.Pair("radii").x / 4) {}

    vec3 ColourOf(const Facet& facet) const {
        const vec3 centre = facet.Centre();
        const float patch = Rough(vec2(centre.x, centre.z + centre.y) / patchSize);
        const float flatness = facet.Normal().y;
        const float raggedHeight = centre.y * (1 + 0.3f * patch);
        // Level ground takes snow sooner than steep. With no patch noise and a snow line of 13, a
        // level facet (factor 1.3) turns white above 10, an upright one (0.6) above about 21.7.
        if (raggedHeight * (0.6f + 0.7f * flatness) > snowLine) return snow;
        if (raggedHeight > treeLine) return rock * (1 + 0.1f * patch);
        if (centre.y < shoreLine) return shore;
        return Ramp(ground, 0.5f + 0.8f * patch);
    }

private:
    // Must stay declared ahead of shore and rock, whose defaults read ground.front() during
    // initialisation.
    std::vector<vec3> ground;
    vec3 shore, rock, snow;
    float shoreLine, treeLine, snowLine, patchSize;
};

float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Landform::Landform(const Statement& statement)
    : centre(statement.Pair("at")),
      radii(statement.Pair("radii")),
      noiseOffset(Hash(0, 0, statement.Seed()) * 200) {
    Build(statement);
}

float Landform::Outline(vec2 direction) const {
    // The 0.14 is tied to the 1.15 margins in HeightAt and DistanceToShore: a stronger ripple
    // needs wider margins.
    return 1 + 0.14f * Ripple(direction * 1.9f + noiseOffset);
}

void Landform::Build(const Statement& statement) {
    const Profile profile = ProfileOf(statement);
    const float height = statement.Number("height"), roughness = statement.Number("rough", 0.15f);
    const int ringCount = static_cast<int>(statement.Number("rings", 6));
    Chance chance(statement.Seed());

    // Ring n has 6n corners, which keeps the facets about equal in size.
    std::vector<std::vector<vec3>> rings(ringCount + 1);
    for (int ring = 0; ring <= ringCount; ++ring) {
        const int count = std::max(1, 6 * ring);
        for (int step = 0; step < count; ++step) {
            const vec2 direction = OnCircle((step + chance.Around(0.25f)) * fullTurn / count);
            // The outer ring gets no radial jitter, so its corners lie on Outline, where
            // DistanceToShore puts the shore.
            const float out = (ring + (ring % ringCount ? chance.Around(0.25f) : 0)) / ringCount;
            const vec2 at = centre + direction * radii * out * Outline(direction);
            const float ridges = 1 - 3 * std::abs(Rough(direction * out * 3.2f + noiseOffset));
            // Roughness multiplies the profile, so the shore stays at y = 0. Ridges peak where the
            // noise crosses zero: for height 10, profile 0.5 and roughness 0.15, noise 0 gives
            // 5.75 and noise 0.5 gives 4.625.
            const float y = height * profile(1 - out) * (1 + roughness * ridges);
            rings[ring].emplace_back(at.x, y, at.y);
        }
    }
    for (int ring = 1; ring <= ringCount; ++ring) {
        const auto outer = [&](int step) { return rings[ring][step % rings[ring].size()]; };
        const auto inner = [&](int step) { return rings[ring - 1][step % rings[ring - 1].size()]; };
        for (int step = 0; step < 6 * ring; ++step) {
            // The outer ring has one corner more per sixth, so the inner index drops back by one
            // for each sixth passed: on ring 2, steps 0 to 3 use inner corners 0, 1, 1, 2. The
            // last step of a sixth needs no second triangle.
            const int within = step - step / ring;
            surface.Triangle(outer(step), inner(within), outer(step + 1), {});
            if (step % ring == ring - 1) continue;
            surface.Triangle(inner(within), inner(within + 1), outer(step + 1), {});
        }
    }
    const Cover cover(statement);
    for (Facet& facet : surface.facets) {
        facet.colours.fill(cover.ColourOf(facet) * chance.Between(0.985f, 1.015f));
    }
}

std::optional<float> Landform::HeightAt(vec2 at) const {
    if (glm::length((at - centre) / radii) > 1.15f) return {};
    for (const Facet& facet : surface.facets) {
        const auto& [a, b, c] = facet.corners;
        const vec2 toA = vec2(a.x, a.z) - at, toB = vec2(b.x, b.z) - at, toC = vec2(c.x, c.z) - at;
        // Each weight is twice the area opposite its corner, and none is negative inside a facet
        // wound as Build winds them. Dividing by their sum blends the three corner heights.
        const vec3 weights(Cross(toC, toB), Cross(toA, toC), Cross(toB, toA));
        if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
        return glm::dot(weights, vec3(a.y, b.y, c.y)) / (weights.x + weights.y + weights.z);
    }
    return {};
}

float Landform::DistanceToShore(vec2 at, float reach) const {
    const vec2 offset = at - centre;
    if (std::abs(offset.x) > radii.x * 1.15f + reach) return reach;
    if (std::abs(offset.y) > radii.y * 1.15f + reach) return reach;
    // Works in ellipse units, then divides by their growth per world unit. With radii 40 and 20
    // and no ripple, a point 50 out along x has out 1.25, and 0.25 over 1/40 gives 10. The tiny
    // terms prevent division by zero at the centre.
    const float out = glm::length(offset / radii) + 1e-6f;
    const vec2 direction = offset / radii / out;
    return (out - Outline(direction)) / (glm::length(direction / radii) + 1e-6f);
}

Terrain::Terrain(const Script& script) {
    for (const Statement& land : script.All("land")) landforms.emplace_back(land);
}

Shape Terrain::Surface() const {
    Shape surface;
    for (const Landform& landform : landforms) surface.Add(landform.Surface());
    return surface;
}

float Terrain::HeightAt(vec2 at) const {
    float height = 0;
    for (const Landform& land : landforms) height = std::max(height, land.HeightAt(at).value_or(0));
    return height;
}

float Terrain::DistanceToShore(vec2 at, float reach) const {
    // Starting from reach caps the answer, since a single landform may return more.
    float nearest = reach;
    for (const Landform& land : landforms) {
        nearest = std::min(nearest, land.DistanceToShore(at, reach));
    }
    return nearest;
}

}  // namespace brinvale::bake
