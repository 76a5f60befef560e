#include "bake/fish/markings.h"

#include <stdexcept>

#include "bake/common/noise.h"
#include "bake/fish/curves.h"

namespace brinvale::bake {
namespace {

using Marking = Markings::Marking;

constexpr float nowhere = 100;
constexpr float haloReach = 0.6f;

float Share(glm::vec2 range, float value) {
    return (value - range.x) / (range.y - range.x);
}

/// The distance to the nearest of `count` bands that divide `range` and cover `share` of it.
float Bands(glm::vec2 range, float value, float count, float share) {
    const float place = Share(range, value) * count;
    const float middle = std::clamp(std::floor(place), 0.0f, count - 1) + 0.5f;
    return std::abs(place - middle) * 2 / std::max(share, 0.001f) - 1;
}

float Wash(const Marking&, SkinPoint) {
    return -1;
}

float Bars(const Marking& bars, SkinPoint point) {
    const float lowness = std::clamp(1 - Share(bars.levels, point.level), 0.0f, 1.0f);
    return Bands(bars.x, point.position.x, bars.count,
                 bars.share * (1 - bars.taper * lowness * lowness));
}

float Stripes(const Marking& stripes, SkinPoint point) {
    return Bands(stripes.levels, point.level, stripes.count, stripes.share);
}

float Blotch(const Marking& blotch, SkinPoint point) {
    return glm::length((point.position - blotch.at) / blotch.size) - 1;
}

/// One spot in each cell of a staggered lattice, nudged and sized at random.
float Spots(const Marking& spots, SkinPoint point) {
    const glm::vec2 place = point.position / spots.size;
    const int firstRow = int(std::floor(place.y - 0.5f));
    float nearest = nowhere;
    for (int row = firstRow; row <= firstRow + 1; ++row) {
        const float stagger = row & 1 ? 0.5f : 0;
        const int firstColumn = int(std::floor(place.x - stagger - 0.5f));
        for (int column = firstColumn; column <= firstColumn + 1; ++column) {
            const auto random = [&](uint32_t use) { return Hash(column, row, spots.seed + use); };
            if (random(0) > spots.count) continue;
            const glm::vec2 centre(column + stagger + 0.28f + 0.44f * random(1),
                                   row + 0.28f + 0.44f * random(2));
            const float radius = spots.share * (0.36f + 0.2f * random(3));
            nearest = std::min(nearest, glm::length(place - centre) / radius - 1);
        }
    }
    return nearest;
}

float Marble(const Marking& marble, SkinPoint point) {
    const float height = FractalNoise(point.position / marble.size, 3, marble.seed);
    return (height - glm::mix(0.25f, 0.75f, marble.share)) * 6;
}

float Veins(const Marking& veins, SkinPoint point) {
    const float height = FractalNoise(point.position / veins.size, 2, veins.seed);
    return std::abs(height - 0.5f) * 5 / veins.share - 1;
}

const std::map<std::string, decltype(Marking::distance)> shapes = {
    {"wash", Wash},   {"bars", Bars},     {"stripes", Stripes}, {"blotch", Blotch},
    {"spots", Spots}, {"marble", Marble}, {"veins", Veins},
};

Marking ReadMarking(const Feature& feature, uint32_t seed) {
    if (!shapes.contains(feature.kind)) throw std::runtime_error("no marking " + feature.kind);
    return {.distance = shapes.at(feature.kind),
            .color = feature.Tint("color"),
            .halo = feature.Tint("halo"),
            .x = feature.Pair("x", {-nowhere, 3 * nowhere}),
            .levels = feature.Pair("level", {-2, 2}),
            .at = feature.Pair("at", {}),
            .size = feature.Pair("size", {4, 4}),
            .count = feature.Number("count", 1),
            .share = feature.Number("share", 0.5f),
            .slant = feature.Number("slant", 0),
            .taper = feature.Number("taper", 0),
            .wobble = feature.Number("wobble", 0),
            .soft = feature.Number("soft", 0.25f),
            .fade = feature.Number("fade", 0.15f),
            .seed = seed};
}

/// How much of a marking shows at a point: all inside its region, fading at the region's borders.
float Presence(const Marking& marking, SkinPoint point) {
    const auto within = [](glm::vec2 range, float value, float fade) {
        return Ramp(-fade, fade, std::min(value - range.x, range.y - value));
    };
    const float xPerLevel = 20;
    const float levelFade = marking.distance == Stripes ? 0.01f : marking.fade;
    const float xFade = marking.distance == Bars ? 0.2f : marking.fade * xPerLevel;
    return within(marking.x, point.position.x, xFade) *
           within(marking.levels, point.level, levelFade);
}

}  // namespace

Markings::Markings(const Recipe& recipe, const std::string& part) {
    uint32_t seed = 0;
    for (const Feature& feature : recipe.additions) {
        seed += 16;
        if (feature.kind == "barbel") continue;
        const auto parts =
            feature.Has("on") ? feature.Words("on") : std::vector<std::string>{"body"};
        if (std::ranges::count(parts, part)) {
            markings.push_back(ReadMarking(feature, seed));
        }
    }
}

void Markings::Paint(Color& color, SkinPoint point) const {
    if (markings.empty()) return;
    const glm::vec2 ripple =
        glm::vec2(Noise(point.position / 2.6f, 1), Noise(point.position / 2.6f, 2)) - 0.5f;
    for (const Marking& marking : markings) {
        SkinPoint bent{point.position + ripple * marking.wobble,
                       point.level + ripple.y * marking.wobble / 15};
        bent.position.x -= marking.slant * bent.position.y;
        const float presence = Presence(marking, bent);
        if (presence == 0) continue;
        const float distance = marking.distance(marking, bent);
        const float soft = marking.soft;
        Glaze(color, marking.halo, presence * Ramp(soft, -soft, distance - haloReach));
        Glaze(color, marking.color, presence * Ramp(soft, -soft, distance));
    }
}

}  // namespace brinvale::bake
