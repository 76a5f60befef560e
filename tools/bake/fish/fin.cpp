#include "bake/fish/fin.h"

#include "bake/fish/curves.h"

namespace brinvale::bake {
namespace {

/// Roots lie a little under the skin, so that no gap opens between fin and body.
constexpr float rootDepth = 0.9f;
constexpr float tailRoot = 96;

constexpr std::pair<const char*, FinSeat> seats[] = {
    {"spines", FinSeat::Back},  {"dorsal", FinSeat::Back},    {"adipose", FinSeat::Back},
    {"finlets", FinSeat::Back}, {"anal", FinSeat::Belly},     {"underlets", FinSeat::Belly},
    {"tail", FinSeat::Tail},    {"pectoral", FinSeat::Flank}, {"pelvic", FinSeat::Flank},
};

}  // namespace

Fin::Fin(const Body& body, const Feature& feature, FinSeat seat)
    : feature(feature),
      seat(seat),
      rays(int(feature.Number("rays"))),
      notch(feature.Number("notch", 0)),
      body(body),
      place(feature.Pair("at", {})),
      angles(feature.Pair("angle")),
      lengths(feature.Numbers("length")),
      curl(feature.Number("curl", 0)),
      flare(feature.Number("flare", 0)),
      thickness(feature.Number("thickness", 0.45f)) {
    if (seat == FinSeat::Tail) {
        // A tail is given from its upper lobe to its middle, and mirrored.
        const std::vector<float> upper = lengths;
        lengths.insert(lengths.end(), upper.rbegin() + 1, upper.rend());
        angles.y = -angles.x;
    }
}

glm::vec3 Fin::Root(float across) const {
    if (seat == FinSeat::Tail) return {tailRoot, body.At(tailRoot).Y(0.94f * (1 - 2 * across)), 0};
    if (seat == FinSeat::Flank) {
        const glm::vec2 sideways =
            Direction((angles.x + angles.y) / 2 + std::copysign(90.0f, angles.y - angles.x));
        const float rootWidth = 0.2f * LongestRay();
        return body.Surface(place.x, place.y) +
               glm::vec3(sideways * rootWidth * (across - 0.5f), 0);
    }
    const float x = glm::mix(place.x, place.y, across);
    const Section section = body.At(x);
    const float reach = body.flat ? 0 : std::max(0.0f, section.halfHeight - rootDepth);
    return {x, section.centre + (seat == FinSeat::Back ? reach : -reach), 0};
}

float Fin::RayLength(float across) const {
    const float betweenSpines = std::abs(std::sin(across * (rays - 1) * pi));
    return Spline(lengths, across) * (1 - notch * betweenSpines);
}

float Fin::LongestRay() const {
    return *std::ranges::max_element(lengths);
}

glm::vec3 Fin::Point(float across, float along) const {
    const float distance = RayLength(across) * along;
    const float angle = glm::mix(angles.x, angles.y, across);
    // Rays curl towards the tail as the water would sweep them.
    glm::vec2 direction = Direction(angle * (1 - curl * distance / LongestRay()));
    if (seat == FinSeat::Belly) direction.y = -direction.y;
    return Root(across) + glm::vec3(direction, -flare) * distance;
}

float Fin::HalfThickness(float across, float along) const {
    const float fromEdges = std::sqrt(std::max(0.0f, std::sin(across * pi)));
    return thickness * fromEdges * std::pow(1 - along, 1.5f);
}

Feature FinFeature(const Recipe& recipe, const std::string& kind) {
    Feature feature = recipe.Part(kind);
    const auto& shared = recipe.Part("fins").settings;
    feature.settings.insert(shared.begin(), shared.end());
    return feature;
}

std::vector<Fin> MakeFins(const Body& body, const Recipe& recipe) {
    std::vector<Fin> fins;
    for (const auto& [kind, seat] : seats) {
        if (recipe.parts.contains(kind)) fins.emplace_back(body, FinFeature(recipe, kind), seat);
    }
    return fins;
}

}  // namespace brinvale::bake
