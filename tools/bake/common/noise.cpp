/*
 * Blends hashed values at lattice corners into smooth noise, and layers copies of it for finer
 * detail.
 */
#include "bake/common/noise.h"

namespace brinvale::bake {

float Noise(glm::vec2 point, uint32_t seed) {
    // floor rather than truncation keeps negative points in the right cell: -0.3 lies in cell -1,
    // at 0.7.
    const glm::vec2 corner = glm::floor(point);
    const glm::vec2 within = point - corner;
    // The curve is flat at 0 and 1, which hides the joins between cells; 0.25 becomes 0.15625.
    const glm::vec2 blend = within * within * (3.0f - 2.0f * within);
    const int x = int(corner.x);
    const int y = int(corner.y);
    return glm::mix(glm::mix(Hash(x, y, seed), Hash(x + 1, y, seed), blend.x),
                    glm::mix(Hash(x, y + 1, seed), Hash(x + 1, y + 1, seed), blend.x), blend.y);
}

float FractalNoise(glm::vec2 point, int octaves, uint32_t seed) {
    float sum = 0;
    float total = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * Noise(point, seed + octave);
        total += strength;
        strength /= 2;
        // Each layer is also turned, which hides the lattice.
        point = {1.6f * point.x - 1.2f * point.y, 1.2f * point.x + 1.6f * point.y};
    }
    // Three octaves have strengths 1 + 0.5 + 0.25 = 1.75, and dividing by that restores the range.
    // At least one octave is needed, since none gives 0 / 0.
    return sum / total;
}

}  // namespace brinvale::bake
