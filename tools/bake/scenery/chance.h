#pragma once

#include <numbers>
#include <vector>

#include "bake/common/noise.h"

namespace brinvale::bake {

inline constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

inline glm::vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The kinds of draw that scattering scenery needs.
class Chance {
public:
    explicit Chance(uint32_t seed) : random(seed) {}

    float Between(float low, float high) { return random.Range(low, high); }
    float Between(glm::vec2 range) { return Between(range.x, range.y); }
    float Around(float reach) { return Between(-reach, reach); }
    bool Happens(float probability) { return random.Next() < probability; }

    glm::vec2 InDisc() {
        const float radius = std::sqrt(random.Next());
        return OnCircle(Between(0, fullTurn)) * radius;
    }
    /// One of the colours, a little lighter or darker.
    glm::vec3 Tint(const std::vector<glm::vec3>& colours) {
        const glm::vec3 colour = colours[static_cast<size_t>(random.Next() * colours.size())];
        return colour * Between(0.94f, 1.06f);
    }

private:
    Random random;
};

/// Smooth noise from -1 to 1.
inline float Ripple(glm::vec2 at) {
    return Noise(at) * 2 - 1;
}

/// `Ripple` with finer detail on top.
inline float Rough(glm::vec2 at) {
    return FractalNoise(at, 3) * 2 - 1;
}

/// The colour a fraction of the way through evenly spaced stops.
inline glm::vec3 Ramp(const std::vector<glm::vec3>& stops, float fraction) {
    const float position = glm::clamp(fraction, 0.0f, 1.0f) * (stops.size() - 1);
    const size_t stop = static_cast<size_t>(position);
    return glm::mix(stops[stop], stops[std::min(stop + 1, stops.size() - 1)], position - stop);
}

}  // namespace brinvale::bake
